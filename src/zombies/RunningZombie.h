#pragma once
#include "zombies/WalkingZombie.h"

namespace dh {

// The large runner: charges at the car, or stands.
class RunningZombie : public WalkingZombie {
public:
    RunningZombie();

private:
    void ReadKindProperties(PropertyReader& reader) override { ReadSpeeds(reader, false); }
};

} // namespace dh
