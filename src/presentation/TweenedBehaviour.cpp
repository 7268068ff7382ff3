/*
 * Keeps one animation routine per component in the running handle. Subclasses supply Animation and
 * StopTweens; starting again or disabling ends both the routine and its tweens.
 */
#include "presentation/TweenedBehaviour.h"

#include "platform/random/Random.h"
#include "platform/routine/Routines.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

// Hands the coroutine frame over with the clock to count on. Waits of 0 or less don't suspend,
// because await_ready is already true for them.
void TweenedBehaviour::Wait::await_suspend(Routine::Frame frame) const
{
    routine_detail::Suspend(frame, realtime ? RoutineWait::Kind::Realtime : RoutineWait::Kind::Seconds, seconds);
}

// Ends at once, so a subclass without its own Animation does nothing.
Routine TweenedBehaviour::Animation(bool) { co_return; }

float TweenedBehaviour::RandomExtraDelay() const { return addRandomDelay > 0.0f ? Random::Range(0.0f, addRandomDelay) : 0.0f; }

void TweenedBehaviour::StartAnimation(bool loopIt)
{
    // The old run is stopped before the new one starts, so two routines never move the same
    // object.
    StopCoroutine(running);
    StopTweens();
    running = StartCoroutine(Animation(loopIt));
}

bool TweenedBehaviour::IsAnimating() const { return Routines::IsRunning(running); }

void TweenedBehaviour::OnEnable()
{
    if (startOnAwake) StartAnimation(loop);
}

void TweenedBehaviour::OnDisable()
{
    StopCoroutine(running);
    StopTweens();
}

void TweenedBehaviour::ReadProperties(PropertyReader& reader)
{
    reader.Read("duration", duration);
    reader.Read("delay", delay);
    reader.Read("addRandomDelay", addRandomDelay);
    reader.Read("startOnAwake", startOnAwake);
    reader.Read("loop", loop);
}

} // namespace dh
