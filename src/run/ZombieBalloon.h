#pragma once
#include "run/LevelPlaceholder.h"

namespace dh {

class FlyingZombie;

// The balloon a flying zombie floats under; popping it kills the zombie.
class ZombieBalloon : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    FlyingZombie* zombie = nullptr;
};

} // namespace dh
