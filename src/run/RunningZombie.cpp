/*
 * Defines a Large zombie with five skins that starts with "run" unless the scene names "Stand",
 * and reads its non-negative run speed.
 */
#include "run/RunningZombie.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

RunningZombie::RunningZombie() : PlacedZombie({Large, 5, {"run", "Stand"}, {"levels/zombie_runner", {1.3f, 2.4f}, Color::White()}}) {}

void RunningZombie::ReadKindProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNonNegative(reader, "runSpeed", runSpeed);
}

DH_REGISTER_COMPONENT(RunningZombie);

} // namespace dh
