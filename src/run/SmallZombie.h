#pragma once
#include "run/PlacedZombie.h"

namespace dh {

// The small walker: walks, runs or idles by its start animation, toward the car.
class SmallZombie : public PlacedZombie {
public:
    SmallZombie();

    float walkSpeed = 1.0f;
    float runSpeed = 1.0f;
    bool setRandomAnimation = true;
    std::vector<std::string> animationNames{"Run", "walk", "idle"};

private:
    void ReadKindProperties(PropertyReader& reader) override;
};

} // namespace dh
