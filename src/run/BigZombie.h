#pragma once
#include "run/PlacedZombie.h"

namespace dh {

// The big walker: heavier, walks without pausing between steps.
class BigZombie : public PlacedZombie {
public:
    BigZombie();

    float walkSpeed = 1.0f;
    float runSpeed = 1.0f;

private:
    void ReadKindProperties(PropertyReader& reader) override;
};

} // namespace dh
