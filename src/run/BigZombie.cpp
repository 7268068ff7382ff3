/*
 * Sets up the big kind of placed zombie by passing its fixed traits to the base constructor, and
 * reads its two speeds.
 */
#include "run/BigZombie.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

BigZombie::BigZombie() : PlacedZombie({Big, 6, {"run2", "walk", "idle"}, {"levels/zombie_big", {1.4f, 2.6f}, Color::White()}}) {}

void BigZombie::ReadKindProperties(PropertyReader& reader)
{
    // Zero is accepted; a negative speed is reported and the default of 1 stays.
    AuthoredValues::ReadNonNegative(reader, "walkSpeed", walkSpeed);
    AuthoredValues::ReadNonNegative(reader, "runSpeed", runSpeed);
}

DH_REGISTER_COMPONENT(BigZombie);

} // namespace dh
