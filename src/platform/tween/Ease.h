#pragma once

namespace dh {

// The easing curves of the tween engine: t runs 0..1, the result is 0 at 0 and 1 at 1
// (back and elastic pass beyond on the way).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
};

namespace Easing {

inline constexpr float kDefaultOvershoot = 1.70158f;

// overshoot is the back ease's overshoot; for elastic it is the amplitude (at least 1),
// and period is the length of one swing (0 picks the usual 0.3 of the duration).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

} // namespace Easing
} // namespace dh
