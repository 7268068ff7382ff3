#pragma once
#include <cmath>
#include <functional>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace dh {

// How a tween reads and writes the value it animates.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    // Captures the start value when the tween starts playing (after its delay).
    virtual void Begin(bool relative) = 0;
    // progress is the eased 0..1 of the current loop; loop counts finished loops, which
    // incremental loops build on.
    virtual void Apply(float progress, int loop) = 0;
};

namespace tween_detail {

inline float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
inline Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Scaled(float v, float s) { return v * s; }
inline Vector2 Scaled(Vector2 v, float s) { return v * s; }
inline Vector3 Scaled(Vector3 v, float s) { return v * s; }

// A punch: swings vibrato times about the start, shrinking to rest at the end; swings to
// the far side are scaled by elasticity (0 none, 1 as far as the punch).
inline float PunchShape(float t, int vibrato, float elasticity)
{
    float swing = std::sin(t * static_cast<float>(vibrato) * Mathf::PI) * (1.0f - t);
    return swing < 0.0f ? swing * elasticity : swing;
}

} // namespace tween_detail

template <class T> class ValueTrack : public TweenTrack {
public:
    ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : get(std::move(getter)), set(std::move(setter)), end(endValue)
    {
    }
    void Begin(bool relative) override
    {
        start = get();
        if (relative) end = tween_detail::Add(start, end);
    }
    void Apply(float progress, int loop) override { set(tween_detail::Lerp(start, end, static_cast<float>(loop) + progress)); }

private:
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T end;
};

template <class T> class PunchTrack : public TweenTrack {
public:
    PunchTrack(std::function<T()> getter, std::function<void(T)> setter, T punchBy, int vibratoCount, float elastic)
        : get(std::move(getter)), set(std::move(setter)), punch(punchBy), vibrato(vibratoCount), elasticity(elastic)
    {
    }
    void Begin(bool) override { start = get(); }
    void Apply(float progress, int) override
    {
        set(tween_detail::Add(start, tween_detail::Scaled(punch, tween_detail::PunchShape(progress, vibrato, elasticity))));
    }

private:
    std::function<T()> get;
    std::function<void(T)> set;
    T start{};
    T punch;
    int vibrato;
    float elasticity;
};

// A plain value from one number to another, handed to a callback (no object to read).
class CallbackTrack : public TweenTrack {
public:
    CallbackTrack(float fromValue, float toValue, std::function<void(float)> onValue)
        : from(fromValue), to(toValue), call(std::move(onValue))
    {
    }
    void Begin(bool relative) override
    {
        if (relative) to += from;
    }
    void Apply(float progress, int loop) override { call(Mathf::LerpUnclamped(from, to, static_cast<float>(loop) + progress)); }

private:
    float from, to;
    std::function<void(float)> call;
};

} // namespace dh
