#include "run/Magnet.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

PlaceholderLook Magnet::Look() const { return {"levels/magnet", {2.0f, 1.2f}, Color::FromHex(0x6B6B73)}; }

DH_REGISTER_COMPONENT(Magnet);

} // namespace dh
