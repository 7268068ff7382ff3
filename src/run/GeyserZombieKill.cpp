/*
 * Fills this component's force and size from the scene data, through the helpers other level
 * objects use for authored values.
 */
#include "run/GeyserZombieKill.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void GeyserZombieKill::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNonNegative(reader, "force", force);
    AuthoredValues::ReadSize(reader, "size", size);
}

DH_REGISTER_COMPONENT(GeyserZombieKill);

} // namespace dh
