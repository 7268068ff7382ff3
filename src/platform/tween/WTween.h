#pragma once
#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTrack.h"

namespace dh {

class RectTransform;

// The tween engine: values animated over time with an easing curve (out-quad unless set),
// updated once a frame after the routines. A tween whose target object is destroyed is
// killed with it; a tween without a target must not outlive what its setter writes.
class WTween {
public:
    // Any value through a getter and a setter.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // A number from one value to another, handed to onValue each frame.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls action after delay seconds (game time unless SetUpdate(true)).
    static Tween DelayedCall(float delay, std::function<void()> action);
    static Sequence MakeSequence();

    // Transforms (each tagged with the transform as target).
    static Tween Move(Transform& t, Vector3 end, float duration);
    static Tween MoveX(Transform& t, float x, float duration);
    static Tween MoveY(Transform& t, float y, float duration);
    static Tween LocalMove(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, Vector3 end, float duration);
    static Tween Scale(Transform& t, float end, float duration);
    static Tween Rotate(Transform& t, float degrees, float duration);
    static Tween LocalRotate(Transform& t, float degrees, float duration);
    static Tween AnchorPos(RectTransform& t, Vector2 end, float duration);
    static Tween AnchorPosX(RectTransform& t, float x, float duration);
    static Tween AnchorPosY(RectTransform& t, float y, float duration);
    static Tween SizeDelta(RectTransform& t, Vector2 end, float duration);
    static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchRotation(Transform& t, float degrees, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween PunchAnchorPos(RectTransform& t, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // Pictures, texts, canvas groups, sources: anything with a public `color`, `alpha`,
    // `fillAmount` or `volume`, tagged with that component.
    template <class T> static Tween ColorTo(T& target, Color end, float duration)
    {
        return To([&target] { return target.color; }, [&target](Color c) { target.color = c; }, end, duration).SetTarget(target);
    }
    template <class T> static Tween Fade(T& target, float alpha, float duration)
    {
        return To([&target] { return target.color.a; }, [&target](float a) { target.color.a = a; }, alpha, duration).SetTarget(target);
    }
    template <class T> static Tween FadeGroup(T& target, float alpha, float duration)
    {
        return To([&target] { return target.alpha; }, [&target](float a) { target.alpha = a; }, alpha, duration).SetTarget(target);
    }
    template <class T> static Tween FillAmount(T& target, float fill, float duration)
    {
        return To([&target] { return target.fillAmount; }, [&target](float f) { target.fillAmount = f; }, fill, duration).SetTarget(target);
    }

    // By id or target; each returns how many tweens it touched.
    static int Kill(const TweenTag& tag, bool complete = false);
    static int Complete(const TweenTag& tag);
    static bool IsTweening(const TweenTag& tag);
    static int KillAll(bool complete = false);
    static int CompleteAll();
    static int ActiveCount();

    // The loop's tween stage.
    static void Update();
    // Drops every tween without callbacks (tests, a fresh run).
    static void Reset();
    // A destroyed object or component takes its tweens with it.
    static void KillTarget(const void* target);

    // Plumbing for Tween and Sequence.
    static Tween Make(std::unique_ptr<TweenTrack> track, float duration);
};

} // namespace dh
