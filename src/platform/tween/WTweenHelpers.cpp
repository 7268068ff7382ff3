/*
 * Builds tweens from getter and setter pairs: a shortcut such as Move supplies lambdas over a
 * transform, To or Punch wraps them in a track, and Make turns the track and its duration into a
 * tween. The lambdas hold the transform by reference, so each shortcut finishes with SetTarget,
 * which ties the tween to that object and lets it be killed with it. Tweens from To and Float
 * alone have no such tie.
 */
#include "platform/scene/RectTransform.h"
#include "platform/tween/WTween.h"

namespace dh {

namespace {

// T is deduced from the std::function types, which works because the To overloads pass real
// std::function objects; a bare lambda would not match.
template <class T> Tween Track(std::function<T()> get, std::function<void(T)> set, T end, float duration)
{
    // No start value is passed, only the getter from which the track can obtain one.
    return WTween::Make(std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end), duration);
}

// The callers name T explicitly, as in Punch<Vector3>, because they pass lambdas, which convert to
// std::function only once T is fixed.
template <class T>
Tween Punch(std::function<T()> get, std::function<void(T)> set, T punch, float duration, int vibrato, float elasticity)
{
    // A vibrato of 0 or -3 becomes 1, while elasticity goes through unchanged.
    auto track = std::make_unique<PunchTrack<T>>(std::move(get), std::move(set), punch, std::max(vibrato, 1), elasticity);
    // Linear replaces the default out-quad so that no easing is laid over the punch's own motion.
    return WTween::Make(std::move(track), duration).SetEase(Ease::Linear);
}

} // namespace

Tween WTween::To(std::function<float()> get, std::function<void(float)> set, float end, float duration)
{
    return Track(std::move(get), std::move(set), end, duration);
}
Tween WTween::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration)
{
    return Track(std::move(get), std::move(set), end, duration);
}
Tween WTween::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration)
{
    return Track(std::move(get), std::move(set), end, duration);
}
Tween WTween::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration)
{
    return Track(std::move(get), std::move(set), end, duration);
}

Tween WTween::Float(float from, float to, float duration, std::function<void(float)> onValue)
{
    // No target is set here, so whatever onValue captures must outlive the tween unless the caller
    // tags it.
    return Make(std::make_unique<CallbackTrack>(from, to, std::move(onValue)), duration);
}

Tween WTween::Move(Transform& t, Vector3 end, float duration)
{
    return To([&t] { return t.position(); }, [&t](Vector3 v) { t.SetPosition(v); }, end, duration).SetTarget(t);
}

Tween WTween::MoveX(Transform& t, float x, float duration)
{
    // y and z are read again at each write, so a MoveY running on the same transform keeps its
    // progress.
    return To([&t] { return t.position().x; }, [&t](float v) { t.SetPosition({v, t.position().y, t.position().z}); }, x, duration)
        .SetTarget(t);
}

Tween WTween::MoveY(Transform& t, float y, float duration)
{
    return To([&t] { return t.position().y; }, [&t](float v) { t.SetPosition({t.position().x, v, t.position().z}); }, y, duration)
        .SetTarget(t);
}

Tween WTween::LocalMove(Transform& t, Vector3 end, float duration)
{
    return To([&t] { return t.localPosition; }, [&t](Vector3 v) { t.localPosition = v; }, end, duration).SetTarget(t);
}

Tween WTween::Scale(Transform& t, Vector3 end, float duration)
{
    return To([&t] { return t.localScale; }, [&t](Vector3 v) { t.localScale = v; }, end, duration).SetTarget(t);
}

// z is scaled too: an end of 2 becomes {2, 2, 2}.
Tween WTween::Scale(Transform& t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }

Tween WTween::Rotate(Transform& t, float degrees, float duration)
{
    // The angle is tweened as a plain number, and nothing here picks the shorter way round.
    return To([&t] { return t.rotation(); }, [&t](float v) { t.SetRotation(v); }, degrees, duration).SetTarget(t);
}

Tween WTween::LocalRotate(Transform& t, float degrees, float duration)
{
    return To([&t] { return t.localRotation; }, [&t](float v) { t.localRotation = v; }, degrees, duration).SetTarget(t);
}

Tween WTween::AnchorPos(RectTransform& t, Vector2 end, float duration)
{
    return To([&t] { return t.anchoredPosition; }, [&t](Vector2 v) { t.anchoredPosition = v; }, end, duration).SetTarget(t);
}

Tween WTween::AnchorPosX(RectTransform& t, float x, float duration)
{
    // Only x is written, so AnchorPosX and AnchorPosY can run together on one rect.
    return To([&t] { return t.anchoredPosition.x; }, [&t](float v) { t.anchoredPosition.x = v; }, x, duration).SetTarget(t);
}

Tween WTween::AnchorPosY(RectTransform& t, float y, float duration)
{
    return To([&t] { return t.anchoredPosition.y; }, [&t](float v) { t.anchoredPosition.y = v; }, y, duration).SetTarget(t);
}

Tween WTween::SizeDelta(RectTransform& t, Vector2 end, float duration)
{
    return To([&t] { return t.sizeDelta; }, [&t](Vector2 v) { t.sizeDelta = v; }, end, duration).SetTarget(t);
}

Tween WTween::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return Punch<Vector3>([&t] { return t.localPosition; }, [&t](Vector3 v) { t.localPosition = v; }, punch, duration, vibrato,
                          elasticity)
        .SetTarget(t);
}

Tween WTween::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return Punch<Vector3>([&t] { return t.localScale; }, [&t](Vector3 v) { t.localScale = v; }, punch, duration, vibrato, elasticity)
        .SetTarget(t);
}

Tween WTween::PunchRotation(Transform& t, float degrees, float duration, int vibrato, float elasticity)
{
    return Punch<float>([&t] { return t.localRotation; }, [&t](float v) { t.localRotation = v; }, degrees, duration, vibrato,
                        elasticity)
        .SetTarget(t);
}

Tween WTween::PunchAnchorPos(RectTransform& t, Vector2 punch, float duration, int vibrato, float elasticity)
{
    return Punch<Vector2>([&t] { return t.anchoredPosition; }, [&t](Vector2 v) { t.anchoredPosition = v; }, punch, duration,
                          vibrato, elasticity)
        .SetTarget(t);
}

} // namespace dh
