/*
 * Defines the boss kind purely through base constructor arguments; it reads no properties of its
 * own.
 */
#include "run/BossZombie.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

BossZombie::BossZombie() : PlacedZombie({Boss, 4, {}, {"levels/zombie_boss", {2.4f, 4.0f}, Color::White()}}) {}

DH_REGISTER_COMPONENT(BossZombie);

} // namespace dh
