/*
 * Reads the authored size of the turbo tutorial area and registers the component so levels can
 * name it.
 */
#include "run/TurboTutorialTrigger.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void TurboTutorialTrigger::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
}

DH_REGISTER_COMPONENT(TurboTutorialTrigger);

} // namespace dh
