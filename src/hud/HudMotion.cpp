/*
 * Builds the shared tweens for fading, sliding, gliding the time scale and pulsing hints. Fade and
 * SlideOut hide their object only once the tween completes, and they run onEnd at once when there
 * is nothing to animate, so a caller waiting on it still moves on. PulseIn and PulseOut keep no
 * flag: a running tween on the text's transform is what tells them a hint is pulsing.
 */
#include "hud/HudMotion.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace dh {

Tween HudMotion::Fade(UIImage* image, float alpha, float duration, float delay, Callback onEnd)
{
    if (!image) {
        if (onEnd) onEnd();
        return {};
    }
    GameObject* object = &image->gameObject();
    // Fading out what is not shown leaves it hidden.
    if (alpha <= 0.0f && !object->activeSelf()) {
        if (onEnd) onEnd();
        return {};
    }
    // The image is switched on before the delay, so it shows at its current alpha while it waits.
    object->SetActive(true);
    return WTween::Fade(*image, alpha, duration).SetDelay(delay).SetUpdate(true).OnComplete([object, alpha, end = std::move(onEnd)] {
        // Hiding comes before the callback, so onEnd may show the image again.
        if (alpha <= 0.0f) object->SetActive(false);
        if (end) end();
    });
}

Tween HudMotion::SlideOut(RectTransform* window, Vector2 to, float duration, Callback onEnd)
{
    if (!window) {
        if (onEnd) onEnd();
        return {};
    }
    GameObject* object = &window->gameObject();
    return WTween::AnchorPos(*window, to, duration)
        .SetEase(Ease::InBack)
        .SetId(object->GetInstanceID())
        .SetUpdate(true)
        .OnComplete([object, end = std::move(onEnd)] {
            object->SetActive(false);
            if (end) end();
        });
}

Tween HudMotion::TimeScaleTo(float scale, float duration)
{
    // Were this to run on game time, a glide to 0 would slow itself down and never arrive.
    return WTween::To([] { return Time::timeScale; }, [](float s) { Time::timeScale = s; }, scale, duration).SetUpdate(true);
}

void HudMotion::PulseIn(Text* text, float fadeSeconds)
{
    // The check also protects rest: a second call in mid-pulse would take the enlarged scale for
    // the normal one.
    if (!text || WTween::IsTweening(TweenTag(text->transform()))) return;
    Transform* t = &text->transform();
    const Vector3 rest = t->localScale;
    text->color.a = 0.0f;
    WTween::Fade(*text, 1.0f, fadeSeconds).SetUpdate(true);
    // The scale takes 0.25 seconds up to 1.2 times its size and the same back, without end, until
    // PulseOut kills it.
    WTween::Scale(*t, Vector3{rest.x * 1.2f, rest.y * 1.2f, rest.z}, 0.25f)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUpdate(true)
        .OnStart([t] { t->gameObject().SetActive(true); });
}

void HudMotion::PulseOut(Text* text, float fadeSeconds)
{
    if (!text || !WTween::IsTweening(TweenTag(text->transform()))) return;
    WTween::Kill(TweenTag(text->transform()));
    // A fade-in may still be running and would work against the fade-out below.
    WTween::Kill(TweenTag(*text));
    // The kill can stop the pulse at any size, so the scale is put back.
    text->transform().localScale = Vector3::One();
    GameObject* object = &text->gameObject();
    WTween::Fade(*text, 0.0f, fadeSeconds).SetUpdate(true).OnComplete([object] { object->SetActive(false); });
}

void HudMotion::LiftOverFader(RectTransform* button, bool lifted)
{
    if (!button) return;
    if (Canvas* canvas = button->gameObject().GetComponent<Canvas>()) canvas->overrideSorting = lifted;
}

} // namespace dh
