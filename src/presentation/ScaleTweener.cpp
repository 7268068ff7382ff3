/*
 * Loops a punch tween on the object's own rect while enabled, with the height saved in Awake as
 * the resting place.
 */
#include "presentation/ScaleTweener.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"

namespace dh {

DH_REGISTER_COMPONENT(ScaleTweener);

// An object without a RectTransform gets one made here, so callers can count on a reference.
RectTransform& ScaleTweener::Own() const
{
    if (RectTransform* rt = gameObject().rectTransform()) return *rt;
    return gameObject().MakeRectTransform();
}

void ScaleTweener::Awake() { startY = Own().anchoredPosition.y; }

void ScaleTweener::OnEnable() { WTween::PunchAnchorPos(Own(), {0.0f, jumpDdistance}, duration).SetLoops(-1); }

void ScaleTweener::OnDisable()
{
    // A kill can come mid-hop, so y is put back by hand afterwards; x is left alone.
    WTween::Kill(Own());
    Own().anchoredPosition.y = startY;
}

void ScaleTweener::ReadProperties(PropertyReader& reader)
{
    reader.Read("jumpDdistance", jumpDdistance);
    reader.Read("duration", duration);
}

} // namespace dh
