#include "run/obstacles/FlyingBarrel.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/obstacles/BarrelBalloon.h"

namespace dh {

void FlyingBarrel::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadPositive(reader, "explosionImpuls", explosionImpuls);
    AuthoredValues::ReadNonNegative(reader, "force", force);
    AuthoredValues::ReadPositive(reader, "radius", radius);
    AuthoredValues::ReadNonNegative(reader, "upliftModifer", upliftModifer);
    AuthoredValues::ReadNonNegative(reader, "rotateForceModifier", rotateForceModifier);
    reader.Read("doSlowMotion", doSlowMotion);
    reader.Read("doCameraShake", doCameraShake);
    reader.Ref("barrelBalloon", barrelBalloon);
}

LevelLook FlyingBarrel::Look() const { return {"levels/barrel_red", {0.9f, 1.2f}, Color::White()}; }

DH_REGISTER_COMPONENT(FlyingBarrel);

} // namespace dh
