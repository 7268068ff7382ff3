#pragma once
#include <functional>
#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace dh {

class RectTransform;
class UIImage;

// The four motions every window and fader shares. Each tween is tagged with the animated
// image or transform as target (slides also by the object's instance id), so callers can
// ask whether a window is still moving and stop it. They run in real time: windows move
// while the game is paused.
class UIAnimation {
public:
    using Callback = std::function<void()>;
    static constexpr float FadeDuration = 0.2f;
    static constexpr float SlideDuration = 0.4f;

    // Sets the colour to colorToFade's rgb at startAlpha at once, then fades to endAlpha;
    // the object turns active when the fade starts (after delay).
    static Tween FadeInImage(UIImage& image, Color colorToFade, float delay, float endAlpha = 1.0f, Callback OnTweenEnd = {},
                             float startAlpha = 0.0f, std::optional<Ease> ease = std::nullopt);
    // Fades to alpha 0; the object turns inactive at the end, before OnTweenEnd runs.
    static Tween FadeOutImage(UIImage& image, Color colorToFade, float delay, Callback OnTweenEnd = {});
    // Slides with an overshoot; the object turns active when the slide starts playing.
    static Tween MoveInRectTransform(RectTransform& transformToMove, Vector2 moveTo, float delay, Callback OnTweenEnd = {});
    // Slides with an anticipation; onComplete runs, then the object turns inactive.
    static Tween MoveOutRectTransform(Vector2 moveTo, RectTransform& transformToMove, float delay, Callback onComplete = {});
};

} // namespace dh
