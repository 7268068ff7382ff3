#include "run/scenery/LightBulb.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void LightBulb::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadNamed(reader, "color", {"Red", "Green", "Blue", "Yellow"}, color);
}

LevelLook LightBulb::Look() const
{
    static constexpr unsigned tints[] = {0xFF3B30, 0x34C759, 0x3A7BFF, 0xFFD60A};
    return {"levels/bulb", {0.3f, 0.4f}, Color::FromHex(tints[color])};
}

DH_REGISTER_COMPONENT(LightBulb);

} // namespace dh
