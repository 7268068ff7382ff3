/*
 * Sets up a zombie whose walk is gated by foot events and whose start animation may be drawn at
 * random. The base's Start calls ChooseStartAnimation before it looks up the routine, so the drawn
 * name also decides how it moves.
 */
#include "zombies/SmallZombie.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "platform/random/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

SmallZombie::SmallZombie()
    : WalkingZombie({ZombieType::Small, "small_zombie", 15, {"Run", "walk", "idle"},
                     static_cast<int>(GameData::ZombieCoinsIndexes::SmallZombie), {0.7f, 1.8f}, 0.35f,
                     Layers::ZOMBIEBONE, true},
                    {{{"Run", Moving::Run}, {"walk", Moving::Walk}, {"idle", Moving::Idle}}, true, true, 1.0f})
{
}

void SmallZombie::ReadKindProperties(PropertyReader& reader)
{
    ReadSpeeds(reader, true);
    reader.Read("setRandomAnimation", setRandomAnimation);
    reader.Read("animationNames", animationNames);
}

void SmallZombie::ChooseStartAnimation()
{
    if (!setRandomAnimation || animationNames.size() < 2) return;
    // Three names give Range(0, 2) with the upper bound excluded, so index 0 or 1.
    startAnimation = animationNames[static_cast<size_t>(Random::Range(0, static_cast<int>(animationNames.size()) - 1))];
}

DH_REGISTER_COMPONENT(SmallZombie);

} // namespace dh
