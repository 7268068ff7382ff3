/*
 * Reads the platform's size from the scene data and stretches its picture to it, so a resized
 * platform also looks resized.
 */
#include "run/HangingPlatform.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void HangingPlatform::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
}

PlaceholderLook HangingPlatform::Look() const { return {"levels/platform", size, Color::FromHex(0x7A5A3A)}; }

DH_REGISTER_COMPONENT(HangingPlatform);

} // namespace dh
