#include "run/scenery/SawBlade.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void SawBlade::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadPositive(reader, "radius", radius);
    reader.Read("spinSpeed", spinSpeed);
}

LevelLook SawBlade::Look() const { return {"levels/saw", {radius * 2.0f, radius * 2.0f}, Color::White()}; }

DH_REGISTER_COMPONENT(SawBlade);

} // namespace dh
