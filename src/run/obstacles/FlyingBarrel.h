#pragma once
#include "run/LevelPlaceholder.h"

namespace dh {

class BarrelBalloon;

// A barrel hanging from a balloon; it explodes on its first impact once armed.
class FlyingBarrel : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    float explosionImpuls = 6.0f;
    float force = 800.0f;
    float radius = 11.0f;
    float upliftModifer = 0.55f;
    float rotateForceModifier = 1.0f;
    bool doSlowMotion = false;
    bool doCameraShake = false;
    BarrelBalloon* barrelBalloon = nullptr;
};

} // namespace dh
