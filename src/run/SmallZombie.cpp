/*
 * Defines a Small zombie that starts with "Run" by default, and reads its two non-negative speeds
 * and its animation choices.
 */
#include "run/SmallZombie.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

// Skins run from 0 to 14. Names are compared with case, so "run" would be rejected here.
SmallZombie::SmallZombie() : PlacedZombie({Small, 15, {"Run", "walk", "idle"}, {"levels/zombie_small", {0.9f, 1.8f}, Color::White()}}) {}

void SmallZombie::ReadKindProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNonNegative(reader, "walkSpeed", walkSpeed);
    AuthoredValues::ReadNonNegative(reader, "runSpeed", runSpeed);
    reader.Read("setRandomAnimation", setRandomAnimation);
    reader.Read("animationNames", animationNames);
}

DH_REGISTER_COMPONENT(SmallZombie);

} // namespace dh
