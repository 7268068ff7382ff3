/*
 * Starts the KeyframeAnimation found on its own object, or logs a warning with the object's path
 * if there is none.
 */
#include "scenes/StartAnimation.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/KeyframeAnimation.h"

namespace dh {

DH_REGISTER_COMPONENT(StartAnimation);

void StartAnimation::Start()
{
    if (auto* animation = GetComponent<KeyframeAnimation>()) animation->Play();
    else Log::Warning(gameObject().Path() + ": StartAnimation without an animation");
}

} // namespace dh
