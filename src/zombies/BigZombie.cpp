/*
 * Supplies the big walker's fixed data to the walking base: three start animations that each pick
 * a routine, an ungated walk, and extra grip when it idles.
 */
#include "zombies/BigZombie.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "platform/scene/ComponentRegistry.h"

namespace dh {

BigZombie::BigZombie()
    : WalkingZombie({ZombieType::Big, "big_zombie", 6, {"run2", "walk", "idle"},
                     static_cast<int>(GameData::ZombieCoinsIndexes::BigZombie), {1.0f, 2.6f}, 0.7f,
                     Layers::ZOMBIEBONE, false},
                    {{{"run2", Moving::Run}, {"walk", Moving::Walk}, {"idle", Moving::Idle}}, false, true, 0.6f})
{
}

DH_REGISTER_COMPONENT(BigZombie);

} // namespace dh
