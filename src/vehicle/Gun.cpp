#include "vehicle/Gun.h"

#include "platform/scene/ComponentRegistry.h"

namespace dh {

DH_REGISTER_COMPONENT(Gun);

} // namespace dh
