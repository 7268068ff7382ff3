/*
 * Links a balloon to its zombie from the level data and gives the balloon a placeholder picture of
 * fixed size.
 */
#include "run/ZombieBalloon.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/FlyingZombie.h"

namespace dh {

void ZombieBalloon::ReadProperties(PropertyReader& reader)
{
    reader.Ref("zombie", zombie);
}

LevelLook ZombieBalloon::Look() const { return {"levels/balloon", {1.4f, 1.8f}, Color::FromHex(0x58B4E8)}; }

DH_REGISTER_COMPONENT(ZombieBalloon);

} // namespace dh
