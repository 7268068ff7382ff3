/*
 * Sets up a small zombie with the hanging picture and adds no scene properties.
 */
#include "run/HangingZombie.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

HangingZombie::HangingZombie() : PlacedZombie({Small, 15, {}, {"levels/zombie_hanging", {0.9f, 1.8f}, Color::White()}}) {}

DH_REGISTER_COMPONENT(HangingZombie);

} // namespace dh
