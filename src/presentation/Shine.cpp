/*
 * Moves a strip by anchored-position tweens, paced by the routine that the base class starts and
 * stops. Each round calls Sweep, which places the strip and starts one tween, then waits out that
 * tween's duration.
 */
#include "presentation/Shine.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"

namespace dh {

DH_REGISTER_COMPONENT(Shine);

RectTransform& Shine::Own() const
{
    if (RectTransform* rt = gameObject().rectTransform()) return *rt;
    return gameObject().MakeRectTransform();
}

// With the pivot on the left edge, x places the strip's left side, which the start at minus its
// own width relies on.
void Shine::Awake() { Own().pivot = {0.0f, 0.5f}; }

void Shine::Sweep()
{
    RectTransform& rt = Own();
    if (posStart && posEnd) {
        rt.anchoredPosition = posStart->anchoredPosition;
        WTween::AnchorPos(rt, posEnd->anchoredPosition, duration).SetEase(ease).SetUpdate(true);
        return;
    }
    rt.anchoredPosition = {-rt.rect().width, 0.0f};
    // A parent 300 wide with goBeyond 20 gives an end x of 320.
    WTween::AnchorPosX(rt, rt.ParentRect().width + goBeyond, duration).SetEase(ease).SetUpdate(true);
}

Routine Shine::Animation(bool loopIt)
{
    co_await Wait{delay, true};
    do {
        Sweep();
        co_await Wait{duration, true};
        // The random extra applies only after a sweep, not to the first delay. This wait also
        // follows a single unlooped sweep, so the routine ends only after it.
        co_await Wait{delay + RandomExtraDelay(), true};
    } while (loopIt);
}

void Shine::StopTweens() { WTween::Kill(Own()); }

void Shine::ReadProperties(PropertyReader& reader)
{
    TweenedBehaviour::ReadProperties(reader);
    reader.Ref("posStart", posStart);
    reader.Ref("posEnd", posEnd);
    reader.Read("goBeyond", goBeyond);
    reader.ReadEnum("ease", ease);
}

} // namespace dh
