#include "run/scenery/Geyser.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void Geyser::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadPositive(reader, "height", height);
}

LevelLook Geyser::Look() const { return {"levels/geyser", {1.6f, 0.6f}, Color::White()}; }

DH_REGISTER_COMPONENT(Geyser);

} // namespace dh
