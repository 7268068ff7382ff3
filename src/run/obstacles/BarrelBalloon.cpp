#include "run/obstacles/BarrelBalloon.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/obstacles/FlyingBarrel.h"

namespace dh {

void BarrelBalloon::ReadProperties(PropertyReader& reader)
{
    reader.Ref("flyingBarrel", flyingBarrel);
}

LevelLook BarrelBalloon::Look() const { return {"levels/balloon", {1.4f, 1.8f}, Color::FromHex(0xE85D9C)}; }

DH_REGISTER_COMPONENT(BarrelBalloon);

} // namespace dh
