/*
 * Reads a water area's slowdown force, gravity scale and size, and gives a partly see-through
 * placeholder that covers exactly the authored size.
 */
#include "run/Water.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void Water::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNonNegative(reader, "slowdownForce", slowdownForce);
    reader.Read("gravityScale", gravityScale);
    AuthoredValues::ReadSize(reader, "size", size);
}

PlaceholderLook Water::Look() const { return {"levels/water", size, Color::FromHex(0x3C8DD8).WithAlpha(0.7f)}; }

DH_REGISTER_COMPONENT(Water);

} // namespace dh
