#pragma once
#include "presentation/ScaleTweener.h"

namespace dh {

// A chest that hops and shakes while active; it settles upright when deactivated.
class Anim_Chest : public ScaleTweener {
public:
    float shakeStrength = 10.0f;
    float shakeDuration = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
