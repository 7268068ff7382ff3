/*
 * Sets its base area up on the CAMTRIGGER layer and adds no behaviour.
 */
#include "run/obstacles/LookAheadTrigger.h"

#include "core/Layers.h"
#include "platform/scene/ComponentRegistry.h"

namespace dh {

LookAheadTrigger::LookAheadTrigger() : ViewEdgeArea(Layers::CAMTRIGGER, true) {}

DH_REGISTER_COMPONENT(LookAheadTrigger);

} // namespace dh
