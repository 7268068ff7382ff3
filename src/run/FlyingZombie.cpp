/*
 * Sets up a small zombie with its own picture and size, and links it to the balloon named in the
 * scene data.
 */
#include "run/FlyingZombie.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/ZombieBalloon.h"

namespace dh {

FlyingZombie::FlyingZombie() : PlacedZombie({Small, 15, {}, {"levels/zombie_flying", {0.9f, 1.8f}, Color::White()}}) {}

void FlyingZombie::ReadKindProperties(PropertyReader& reader)
{
    reader.Ref("zombieBalloon", zombieBalloon);
}

DH_REGISTER_COMPONENT(FlyingZombie);

} // namespace dh
