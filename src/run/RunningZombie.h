#pragma once
#include "run/PlacedZombie.h"

namespace dh {

// The large runner: charges at the car, or stands.
class RunningZombie : public PlacedZombie {
public:
    RunningZombie();

    float runSpeed = 1.0f;

private:
    void ReadKindProperties(PropertyReader& reader) override;
};

} // namespace dh
