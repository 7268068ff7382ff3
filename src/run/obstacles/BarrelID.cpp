/*
 * Reads which barrel a marker stands for, along with its slow-motion and camera-shake switches.
 */
#include "run/obstacles/BarrelID.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void BarrelID::ReadProperties(PropertyReader& reader)
{
    int raw = static_cast<int>(type);
    // Keep these names in BarrelType's order, since the number is cast to it.
    AuthoredValues::ReadNamed(reader, "barrelType", {"Red", "Green", "RedAndGreen", "Fire"}, raw);
    type = static_cast<BarrelType>(raw);
    reader.Read("doSlowMotion", doSlowMotion);
    reader.Read("doCameraShake", doCameraShake);
}

DH_REGISTER_COMPONENT(BarrelID);

} // namespace dh
