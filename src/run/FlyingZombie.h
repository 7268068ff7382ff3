#pragma once
#include "run/PlacedZombie.h"

namespace dh {

class ZombieBalloon;

// A zombie floating under a balloon; popping the balloon pays for it.
class FlyingZombie : public PlacedZombie {
public:
    FlyingZombie();

    ZombieBalloon* zombieBalloon = nullptr;

private:
    void ReadKindProperties(PropertyReader& reader) override;
};

} // namespace dh
