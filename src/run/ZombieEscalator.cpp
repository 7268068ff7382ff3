/*
 * Reads the size of an escalator area and gives a partly see-through placeholder of that same
 * size, so the picture follows the data.
 */
#include "run/ZombieEscalator.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void ZombieEscalator::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
}

PlaceholderLook ZombieEscalator::Look() const { return {"levels/escalator", size, Color::FromHex(0x9A9A9A).WithAlpha(0.6f)}; }

DH_REGISTER_COMPONENT(ZombieEscalator);

} // namespace dh
