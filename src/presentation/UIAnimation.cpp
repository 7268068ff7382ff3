/*
 * Builds the shared fade and slide tweens and returns them to the caller. The inward motions
 * switch the object on when the tween starts, and the outward ones switch it off when it
 * completes, so callers need not toggle it themselves.
 */
#include "presentation/UIAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/WTween.h"
#include "platform/ui/UIImage.h"

namespace dh {

namespace {

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

} // namespace

Tween UIAnimation::FadeInImage(UIImage& image, Color colorToFade, float delay, float endAlpha, Callback OnTweenEnd,
                               float startAlpha, std::optional<Ease> ease)
{
    // Written before the delay runs, so the image already has its starting colour when the object
    // turns active.
    image.color = WithAlpha(colorToFade, startAlpha);
    // The callback keeps this raw pointer, so the object must still exist when the tween starts.
    GameObject* object = &image.gameObject();
    Tween tween = WTween::ColorTo(image, WithAlpha(colorToFade, endAlpha), FadeDuration);
    if (ease) tween.SetEase(*ease);
    tween.SetDelay(delay).SetUpdate(true).OnStart([object] { object->SetActive(true); });
    if (OnTweenEnd) tween.OnComplete(std::move(OnTweenEnd));
    return tween;
}

Tween UIAnimation::FadeOutImage(UIImage& image, Color colorToFade, float delay, Callback OnTweenEnd)
{
    GameObject* object = &image.gameObject();
    // Only the target comes from colorToFade. The fade begins at the image's present colour, so a
    // different rgb would shift along with the alpha.
    Tween tween = WTween::ColorTo(image, WithAlpha(colorToFade, 0.0f), FadeDuration);
    tween.SetDelay(delay).SetUpdate(true).OnComplete([object, end = std::move(OnTweenEnd)] {
        object->SetActive(false);
        if (end) end();
    });
    return tween;
}

Tween UIAnimation::MoveInRectTransform(RectTransform& transformToMove, Vector2 moveTo, float delay, Callback OnTweenEnd)
{
    GameObject* object = &transformToMove.gameObject();
    // No start position is set, so the caller must place the rect where the slide should begin.
    Tween tween = WTween::AnchorPos(transformToMove, moveTo, SlideDuration);
    tween.SetEase(Ease::OutBack).SetDelay(delay).SetId(object->GetInstanceID()).SetUpdate(true);
    tween.OnStart([object] { object->SetActive(true); });
    if (OnTweenEnd) tween.OnComplete(std::move(OnTweenEnd));
    return tween;
}

Tween UIAnimation::MoveOutRectTransform(Vector2 moveTo, RectTransform& transformToMove, float delay, Callback onComplete)
{
    GameObject* object = &transformToMove.gameObject();
    Tween tween = WTween::AnchorPos(transformToMove, moveTo, SlideDuration);
    tween.SetEase(Ease::InBack).SetDelay(delay).SetId(object->GetInstanceID()).SetUpdate(true);
    tween.OnComplete([object, end = std::move(onComplete)] {
        // The reverse of FadeOutImage's order: the callback still sees the object active, and if
        // it switches the object on, the next line switches it off again.
        if (end) end();
        object->SetActive(false);
    });
    return tween;
}

} // namespace dh
