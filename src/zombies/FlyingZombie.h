#pragma once
#include "zombies/Zombie.h"

namespace dh {

class LevitateOnY;
class ZombieBalloon;

// A zombie floating under a balloon; popping the balloon pays for it.
class FlyingZombie : public Zombie {
public:
    FlyingZombie();

    ZombieBalloon* zombieBalloon = nullptr;
    LevitateOnY* levitateOnY = nullptr;

    void Awake() override;
    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    void ReadKindProperties(PropertyReader& reader) override;
    void StopMovement() override;
};

} // namespace dh
