/*
 * Reads from the scene data which hanging zombie this trigger is tied to and how large the trigger
 * area is.
 */
#include "run/HangingZombieTrigger.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/HangingZombie.h"

namespace dh {

void HangingZombieTrigger::ReadProperties(PropertyReader& reader)
{
    reader.Ref("hangingZombie", hangingZombie);
    AuthoredValues::ReadSize(reader, "size", size);
}

DH_REGISTER_COMPONENT(HangingZombieTrigger);

} // namespace dh
