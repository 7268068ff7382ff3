#pragma once
#include "run/PlacedZombie.h"

namespace dh {

// A zombie hanging above the road that drops when the car passes its trigger.
class HangingZombie : public PlacedZombie {
public:
    HangingZombie();
};

} // namespace dh
