#pragma once
#include <string>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class SpriteRenderer;
class Transform;

// A background layer of side-by-side tiles that scrolls slower than the camera
// (`parallaxSpeed.x` is the share of the camera's motion it follows); a tile that falls
// too far behind one edge of the view moves to the other end, so the strip never ends.
class Parallax : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    // Lays the tiles out as authored.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Places the tiles about the camera; the run's set-up calls it, or the first frame.
    void Init();
    void SetParallaxBacgroundSprites(const std::vector<std::string>& pictures);

    std::vector<Transform*> layers;
    std::vector<SpriteRenderer*> backgrounds;
    std::vector<std::string> sprites;   // the layer's picture collection
    bool hasMultipleBGs = false;
    Transform* cameraTransform = nullptr;
    Vector2 parallaxSpeed{0.5f, 0.0f};
    bool isFirstDiff = false;
    int leftIndex = 0;
    int rightIndex = 0;
    float backgroundWidth = 0.0f;
    Rect cameraBounds;
    float offSet = 0.0f;

    int tiles = 3;
    Vector2 tileSize{40.0f, 12.0f};
    int sortingOrder = -10;

private:
    void WrapLeft();
    void WrapRight();
    bool initialised = false;
};

} // namespace dh
