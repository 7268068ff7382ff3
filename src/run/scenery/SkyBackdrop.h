#pragma once
#include "platform/scene/Component.h"

namespace dh {

class Camera;

// The section's sky gradient, riding with the camera: it is stretched to the camera's view
// on every frame, so its top colour stays at the top edge when the view grows (4:3
// screens, zooming out at speed).
class SkyBackdrop : public Component {
public:
    // A touch larger than the view, so no rounded pixel row of the edges shows through.
    static constexpr float margin = 1.02f;

    Camera* view = nullptr;

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

} // namespace dh
