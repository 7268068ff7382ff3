#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// Two arrows swaying apart and back (towards and away from what they point at).
class TutorialArrowAnimation : public Component {
public:
    Transform* arrows[2] = {nullptr, nullptr};
    Vector3 distance{20.0f, 0.0f, 0.0f};
    float speed = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
