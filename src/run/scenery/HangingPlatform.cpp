/*
 * Reads the platform's authored size and returns a look that stretches the platform picture to it
 * with a plain white tint.
 */
#include "run/scenery/HangingPlatform.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void HangingPlatform::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadSize(reader, "size", size);
}

LevelLook HangingPlatform::Look() const { return {"levels/platform", size, Color::White()}; }

DH_REGISTER_COMPONENT(HangingPlatform);

} // namespace dh
