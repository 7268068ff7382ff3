/*
 * Sets the rotation back to zero on each Update, cancelling tilt inherited from a parent.
 */
#include "presentation/AudioListenerRotationKeeper.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace dh {

DH_REGISTER_COMPONENT(AudioListenerRotationKeeper);

void AudioListenerRotationKeeper::Update() { transform().SetRotation(0.0f); }

} // namespace dh
