#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Keeps a car part's world rotation as it was made, whatever the car's tilt.
class RotationFix : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

    float rotation = 0.0f;
};

} // namespace dh
