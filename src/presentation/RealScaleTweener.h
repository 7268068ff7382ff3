#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Breathes between scale 1 and finalScale while active; back to 1 when deactivated.
class RealScaleTweener : public Component {
public:
    float finalScale = 1.1f;
    float duration = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
