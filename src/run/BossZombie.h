#pragma once
#include "run/PlacedZombie.h"

namespace dh {

// The boss at the end of a level's last section: it stands its ground.
class BossZombie : public PlacedZombie {
public:
    BossZombie();
};

} // namespace dh
