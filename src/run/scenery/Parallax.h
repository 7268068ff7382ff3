#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// A background layer of side-by-side tiles that scrolls slower than the camera
// (`parallaxSpeed.x` is the share of the camera's motion it follows).
class Parallax : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    // Lays the tiles side by side, centred on the layer.
    void Awake() override;
    void LateUpdate() override;

    std::vector<std::string> sprites;
    int tiles = 3;
    Vector2 tileSize{40.0f, 12.0f};
    Vector2 parallaxSpeed{0.5f, 0.0f};
    bool hasMultipleBGs = false;
    bool isFirstDiff = false;
    int sortingOrder = -10;

private:
    bool following = false;
    float lastCameraX = 0.0f;
};

} // namespace dh
