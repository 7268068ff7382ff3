#pragma once
#include <functional>

#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace dh {

class RectTransform;
class Text;
class UIImage;

// The fades and slides the run screen's windows share, all in real time so they run on
// while the game is paused.
class HudMotion {
public:
    using Callback = std::function<void()>;
    // Where windows wait above the screen.
    static constexpr Vector2 Away{0.0f, 1550.0f};

    // Shows the image and fades its alpha to alpha; hides it at the end when alpha is 0.
    static Tween Fade(UIImage* image, float alpha, float duration, float delay = 0.0f, Callback onEnd = {});
    // Slides the window to to, then hides it and runs onEnd.
    static Tween SlideOut(RectTransform* window, Vector2 to, float duration, Callback onEnd = {});
    // Glides the game's time scale.
    static Tween TimeScaleTo(float scale, float duration);

    // A hint fades in and pulses its scale until PulseOut fades it away and hides it; the
    // pulse's tween target is the text's transform, so a hint already pulsing is left be.
    static void PulseIn(Text* text, float fadeSeconds);
    static void PulseOut(Text* text, float fadeSeconds);
    // A button lifted over a fader draws apart on its own nested canvas.
    static void LiftOverFader(RectTransform* button, bool lifted);
};

} // namespace dh
