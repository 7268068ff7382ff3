/*
 * Turns pointer events into a held count and a click, and tints the target graphic to match. The
 * state is asked anew each frame and at each click, so a change in a canvas group above takes
 * effect by itself. The tint is faded in Update but set at once on waking and disabling.
 */
#include "platform/ui/Button.h"

#include "platform/math/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace dh {

DH_REGISTER_COMPONENT(Button);

void Button::Awake()
{
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint(true);
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

Color Button::TargetTint() const
{
    if (!IsInteractable()) return disabledColor;
    return IsPressed() ? pressedColor : normalColor;
}

void Button::ApplyTint(bool instant)
{
    const Color goal = TargetTint();
    if (instant || !tintKnown || fadeDuration <= 0.0f) {
        currentTint = goal;
    } else {
        // Each frame closes part of the remaining gap: with a fadeDuration of 0.1 and a frame of
        // 0.02 seconds, t is 0.2.
        const float t = Mathf::Clamp01(Time::unscaledDeltaTime / fadeDuration);
        currentTint = Color::Lerp(currentTint, goal, t);
    }
    tintKnown = true;
    if (targetGraphic) targetGraphic->tint = currentTint;
}

void Button::Update() { ApplyTint(false); }

void Button::OnDisable()
{
    // A disabled button is sent no pointer-up, so the count is cleared or it would come back
    // pressed.
    holders = 0;
    ApplyTint(true);
}

void Button::OnPointerDown(PointerEventData&) { ++holders; }

void Button::OnPointerUp(PointerEventData&)
{
    if (holders > 0) --holders;
}

void Button::OnPointerClick(PointerEventData&)
{
    if (IsInteractable()) onClick.Invoke();
}

void Button::ReadProperties(PropertyReader& reader)
{
    reader.Read("interactable", interactable);
    reader.Ref("targetGraphic", targetGraphic);
    reader.Read("normalColor", normalColor);
    reader.Read("pressedColor", pressedColor);
    reader.Read("disabledColor", disabledColor);
    reader.Read("fadeDuration", fadeDuration);
}

} // namespace dh
