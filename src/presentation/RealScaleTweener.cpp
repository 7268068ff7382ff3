/*
 * Starts an endless scale tween on the object's transform when enabled and ends it when disabled.
 */
#include "presentation/RealScaleTweener.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"

namespace dh {

DH_REGISTER_COMPONENT(RealScaleTweener);

void RealScaleTweener::OnEnable() { WTween::Scale(transform(), finalScale, duration).SetLoops(-1, LoopType::Yoyo); }

void RealScaleTweener::OnDisable()
{
    // The tween loops without end, so it is killed before the scale is reset; otherwise it would
    // go on writing over it.
    WTween::Kill(transform());
    transform().localScale = Vector3::One();
}

void RealScaleTweener::ReadProperties(PropertyReader& reader)
{
    reader.Read("finalScale", finalScale);
    reader.Read("duration", duration);
}

} // namespace dh
