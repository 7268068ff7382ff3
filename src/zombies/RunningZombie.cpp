/*
 * Supplies the large runner's data: it has no walk entry and skips reading a walking speed, so it
 * either charges or stands without extra grip.
 */
#include "zombies/RunningZombie.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "platform/scene/ComponentRegistry.h"

namespace dh {

RunningZombie::RunningZombie()
    : WalkingZombie({ZombieType::Large, "big_running_zombie", 5, {"run", "Stand"},
                     static_cast<int>(GameData::ZombieCoinsIndexes::RunningZombie), {0.9f, 2.4f}, 0.6f,
                     Layers::ZOMBIEBONE, false},
                    {{{"run", Moving::Run}, {"Stand", Moving::Idle}}, false, false, 0.6f})
{
}

DH_REGISTER_COMPONENT(RunningZombie);

} // namespace dh
