/*
 * Plays the pulse as a coroutine that starts fades and then waits out their length by itself. The
 * pass is shared, while each kind supplies the clock, the rest and the component to fade through
 * PulseStyle, SetAlpha, FadeTo and StopTweens. Because the waits do not watch the tweens, a kind's
 * fades must run on the same clock as its waits, or the two drift apart.
 */
#include "presentation/AlphaPulse.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UIImage.h"

namespace dh {

DH_REGISTER_COMPONENT(PulsingAlpha);
DH_REGISTER_COMPONENT(PulsingAlphaCG);
DH_REGISTER_COMPONENT(PulsingGradient);

namespace {

// Adds the component when the object has none, so callers always get a valid reference.
template <class T> T& Need(const Component& owner)
{
    if (T* found = owner.GetComponent<T>()) return *found;
    return owner.gameObject().AddComponent<T>();
}

} // namespace

// Hides the target until the first fade, through the initial delay too; alphaStart is used only
// when fading back.
void AlphaPulse::Awake() { SetAlpha(0.0f); }

Routine AlphaPulse::Animation(bool loopIt)
{
    const Style style = PulseStyle();
    co_await Wait{delay, style.realtime};
    do {
        if (style.raisesLoopStart) RaiseLoopStart();
        // Ends any fade still running on the target, which would otherwise compete with the new
        // one over alpha.
        StopTweens();
        FadeTo(alphaEnd, duration);
        co_await Wait{duration, style.realtime};
        co_await Wait{timeAtTheEnd, style.realtime};
        FadeTo(alphaStart, duration);
        co_await Wait{duration, style.realtime};
        // With a delay of 2 and a random extra of 0.5, the rest is 2.5 for kinds that repeat the
        // delay and 0.5 for the others.
        co_await Wait{(style.delayEveryPass ? delay : 0.0f) + RandomExtraDelay(), style.realtime};
    } while (loopIt);
}

void AlphaPulse::ReadProperties(PropertyReader& reader)
{
    TweenedBehaviour::ReadProperties(reader);
    reader.Read("alphaStart", alphaStart);
    reader.Read("alphaEnd", alphaEnd);
    reader.Read("timeAtTheEnd", timeAtTheEnd);
}

void PulsingAlpha::SetAlpha(float alpha) { Need<UIImage>(*this).color.a = alpha; }
// SetUpdate(true) puts the fade on unscaled time, matching the realtime flag in this kind's style.
Tween PulsingAlpha::FadeTo(float alpha, float seconds) { return WTween::Fade(Need<UIImage>(*this), alpha, seconds).SetUpdate(true); }
void PulsingAlpha::StopTweens() { WTween::Kill(Need<UIImage>(*this)); }

void PulsingAlphaCG::SetAlpha(float alpha) { Need<CanvasGroup>(*this).alpha = alpha; }
Tween PulsingAlphaCG::FadeTo(float alpha, float seconds) { return WTween::FadeGroup(Need<CanvasGroup>(*this), alpha, seconds); }
void PulsingAlphaCG::StopTweens() { WTween::Kill(Need<CanvasGroup>(*this)); }

void PulsingGradient::SetAlpha(float alpha) { Need<UIImage>(*this).color.a = alpha; }
Tween PulsingGradient::FadeTo(float alpha, float seconds) { return WTween::Fade(Need<UIImage>(*this), alpha, seconds); }
void PulsingGradient::StopTweens() { WTween::Kill(Need<UIImage>(*this)); }

} // namespace dh
