/*
 * Turns changes of the enabled flag into enable and disable hooks sent by the owning GameObject,
 * and passes coroutine calls to the scheduler with this component as owner.
 */
#include "platform/scene/Component.h"

#include "platform/routine/Routines.h"

namespace dh {

Component::Component() : instanceId(GameObject::NewInstanceId()) {}

Transform& Component::transform() const { return owner->transform(); }

bool Component::isActiveAndEnabled() const
{
    return isEnabled && !destroyRequested && !owner->IsDestroyed() && owner->activeInHierarchy();
}

void Component::SetEnabled(bool value)
{
    if (value == isEnabled) return;
    isEnabled = value;
    // Before Awake or on an inactive object only the flag changes; AwakeAndEnable reads it when
    // the object becomes active.
    if (!owner || !awoken || !owner->activeInHierarchy()) return;
    if (value) {
        owner->AwakeAndEnable(*this);
    } else {
        owner->SendDisable(*this);
    }
}

} // namespace dh

namespace dh {

// The enabled flag is left out on purpose of the test: a disabled component on an active object
// can still run routines.
bool Component::CanRunRoutines() const { return owner && !destroyRequested && owner->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine&& routine) { return Routines::Start(*this, std::move(routine)); }
RoutineHandle Component::StartCoroutine(Routine& routine) { return Routines::Start(*this, routine); }
void Component::StopCoroutine(RoutineHandle handle) { Routines::Stop(handle); }

void Component::StopCoroutine(Routine& routine)
{
    Routine::Frame frame = routine.Peek();
    if (!frame || !routine.IsRunning()) return;
    Routines::Stop(Routines::HandleOf(frame));
}

void Component::StopAllCoroutines() { Routines::StopAll(*this); }

} // namespace dh
