/*
 * Computes eased progress from one in-curve per family, with the out and in-out forms derived by
 * mirroring it. Evaluate clamps t, splits the enum value into family and form, and hands the
 * family's curve to Shape.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace dh::Easing {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;

float InElastic(float t, float amplitude, float period)
{
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    float p = period > 0.0f ? period : 0.3f;
    float a = amplitude < 1.0f ? 1.0f : amplitude;
    // Phase shift that lands the swing on 1 at t = 1; asin needs a to be at least 1.
    float s = p / (2.0f * Mathf::PI) * std::asin(1.0f / a);
    float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * Mathf::PI / p));
}

float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
// Without the zero case the curve would start at 2^-10, about 0.001.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }

// Out and in-out forms from the in form.
template <class In> float Out(float t, In in) { return 1.0f - in(1.0f - t); }
template <class In> float InOut(float t, In in)
{
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

template <class In> float Shape(int form, float t, In in)
{
    switch (form) {
    case 0: return in(t);
    case 1: return Out(t, in);
    default: return InOut(t, in);
    }
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot, float period)
{
    t = Mathf::Clamp01(t);
    if (ease == Ease::Linear) return t;
    // Relies on the enum listing In, Out, InOut for each family in this order: OutCubic is 8, so
    // index 7 gives family 2, form 1.
    int index = static_cast<int>(ease) - 1;
    int family = index / 3;
    int form = index % 3;
    switch (family) {
    case 0: return Shape(form, t, [](float x) { return 1.0f - std::cos(x * kHalfPi); });
    case 1: return Shape(form, t, [](float x) { return x * x; });
    case 2: return Shape(form, t, [](float x) { return x * x * x; });
    case 3: return Shape(form, t, [](float x) { return x * x * x * x; });
    case 4: return t >= 1.0f ? 1.0f : Shape(form, t, InExpo);
    case 5: return Shape(form, t, [&](float x) { return InElastic(x, overshoot, period); });
    default: return Shape(form, t, [&](float x) { return InBack(x, overshoot); });
    }
}

} // namespace dh::Easing
