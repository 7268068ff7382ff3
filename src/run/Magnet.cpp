#include "run/Magnet.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

LevelLook Magnet::Look() const { return {"levels/magnet", {2.0f, 1.2f}, Color::White()}; }

DH_REGISTER_COMPONENT(Magnet);

} // namespace dh
