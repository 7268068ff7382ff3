/*
 * Supplies the drawing side of AlphaPulse: setting the alpha, fading it and stopping the fades.
 * Awake picks one target, sprite first and image second, and the other methods act on whichever is
 * set.
 */
#include "vehicle/CarPulsingViles.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"
#include "platform/ui/UIImage.h"

namespace dh {

void CarPulsingViles::ReadProperties(PropertyReader& reader)
{
    AlphaPulse::ReadProperties(reader);
    reader.ReadEnum("easeToStart", easeToStart);
    reader.ReadEnum("easeToEnd", easeToEnd);
}

void CarPulsingViles::Awake()
{
    sprite = GetComponent<SpriteRenderer>();
    if (!sprite) image = GetComponent<UIImage>();
    // The base Awake runs last, so any alpha or fade it asks for already finds its target.
    AlphaPulse::Awake();
}

void CarPulsingViles::SetAlpha(float alpha)
{
    if (sprite) sprite->color.a = alpha;
    if (image) image->color.a = alpha;
}

Tween CarPulsingViles::FadeTo(float alpha, float seconds)
{
    // Towards alphaEnd with one easing, back towards alphaStart with the other.
    const Ease ease = alpha == alphaEnd ? easeToEnd : easeToStart;
    if (sprite) return WTween::Fade(*sprite, alpha, seconds).SetEase(ease).SetUpdate(true);
    if (image) return WTween::Fade(*image, alpha, seconds).SetEase(ease).SetUpdate(true);
    // With nothing to fade, an empty delay of the same length is returned, so the caller still
    // gets a tween that lasts `seconds`.
    return WTween::DelayedCall(seconds, [] {}).SetUpdate(true);
}

void CarPulsingViles::StopTweens()
{
    if (sprite) WTween::Kill(*sprite);
    if (image) WTween::Kill(*image);
}

DH_REGISTER_COMPONENT(CarPulsingViles);

} // namespace dh
