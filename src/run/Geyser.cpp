/*
 * Takes a geyser's height from the scene data; its look keeps the same picture, size and tint
 * whatever that height is.
 */
#include "run/Geyser.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void Geyser::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadPositive(reader, "height", height);
}

PlaceholderLook Geyser::Look() const { return {"levels/geyser", {1.6f, 0.6f}, Color::FromHex(0x8FD3E8)}; }

DH_REGISTER_COMPONENT(Geyser);

} // namespace dh
