/*
 * Stores the world rotation on waking and writes it back every LateUpdate, undoing any turn
 * inherited from the parent.
 */
#include "vehicle/RotationFix.h"

#include "platform/scene/ComponentRegistry.h"

namespace dh {

void RotationFix::Awake() { rotation = transform().rotation(); }

void RotationFix::LateUpdate() { transform().SetRotation(rotation); }

DH_REGISTER_COMPONENT(RotationFix);

} // namespace dh
