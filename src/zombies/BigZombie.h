#pragma once
#include "zombies/WalkingZombie.h"

namespace dh {

// The big walker: heavier, walks without pausing between steps.
class BigZombie : public WalkingZombie {
public:
    BigZombie();

private:
    void ReadKindProperties(PropertyReader& reader) override { ReadSpeeds(reader, true); }
};

} // namespace dh
