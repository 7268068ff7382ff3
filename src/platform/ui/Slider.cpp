/*
 * Keeps one number and mirrors it in the anchors of the fill and handle rects. A press or drag
 * goes through FollowPointer, which turns the pointer position into a fraction of the rect's
 * width, and then through SetNormalizedValue into Set. Set is where clamping, rounding, redrawing
 * and notification happen, in that order.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/CanvasGroup.h"

namespace dh {

DH_REGISTER_COMPONENT(Slider);

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, current); }

void Slider::Awake()
{
    if (!gameObject().rectTransform()) gameObject().MakeRectTransform();
    // ReadProperties writes the value straight into the field, so this pass brings it into range
    // and places the visuals without raising the event.
    Set(current, false);
}

void Slider::Set(float v, bool notify)
{
    // Ordering the two limits lets minValue be the larger one, which makes the slider run
    // backwards.
    float clamped = Mathf::Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    const bool changed = clamped != current;
    current = clamped;
    // Runs even for an unchanged value, because Awake passes the current one just to place the
    // rects.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(current);
}

void Slider::UpdateVisuals()
{
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin = {0.0f, fillRect->anchorMin.y};
        fillRect->anchorMax = {t, fillRect->anchorMax.y};
    }
    if (handleRect) {
        // Both x anchors share one point, so the handle moves along its parent without stretching.
        handleRect->anchorMin = {t, handleRect->anchorMin.y};
        handleRect->anchorMax = {t, handleRect->anchorMax.y};
    }
}

void Slider::FollowPointer(const PointerEventData& data)
{
    if (!interactable || !CanvasGroup::InteractableAt(gameObject())) return;
    const RectTransform& rt = *gameObject().rectTransform();
    const Rect area = rt.rect();
    // Guards the division below.
    if (area.width <= 0.0f) return;
    const Vector2 local = rt.InverseTransformPoint(data.position);
    // With area.x -100, width 200 and a local x of 50 the fraction is 0.75; on a 0 to 10 range
    // that gives 7.5, or 8 with wholeNumbers.
    SetNormalizedValue(Mathf::Clamp01((local.x - area.x) / area.width));
}

void Slider::OnPointerDown(PointerEventData& data) { FollowPointer(data); }

void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

void Slider::ReadProperties(PropertyReader& reader)
{
    reader.Read("minValue", minValue);
    reader.Read("maxValue", maxValue);
    reader.Read("wholeNumbers", wholeNumbers);
    reader.Read("interactable", interactable);
    reader.Read("value", current);
    reader.Ref("fillRect", fillRect);
    reader.Ref("handleRect", handleRect);
}

} // namespace dh
