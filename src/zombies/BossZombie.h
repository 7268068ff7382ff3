#pragma once
#include "zombies/Zombie.h"

namespace dh {

// The boss at the end of a level's last section: it stands its ground.
class BossZombie : public Zombie {
public:
    BossZombie();

    void Start() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

} // namespace dh
