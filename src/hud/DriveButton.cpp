/*
 * Merges finger presses and a named input button into one held state. Pointer events edit the
 * finger list and the input listener sets virtualHeld; both then go through Refresh, which raises
 * an event only when the combined state changes. OnDisable releases directly, without Refresh.
 */
#include "hud/DriveButton.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/Graphic.h"

namespace dh {

DH_REGISTER_COMPONENT(DriveButton);

void DriveButton::ReadProperties(PropertyReader& reader)
{
    reader.Read("control", control);
    reader.Ref("targetGraphic", targetGraphic);
    reader.Read("heldScale", heldScale);
    reader.Read("heldTint", heldTint);
}

void DriveButton::Awake()
{
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    restScale = transform().localScale;
    // A control pressed before this point is noted here, but onDown waits for the next Refresh or
    // Sync.
    virtualHeld = Input::GetButton(control);
    inputListener = Input::AddButtonListener([this](std::string_view name, bool pressed) {
        if (name != control) return;
        virtualHeld = pressed;
        Refresh();
    });
}

// The listener captures this, so it must not outlive the button.
void DriveButton::OnDestroy() { Input::RemoveButtonListener(inputListener); }

// A hidden button lets go of everything; the car must not keep driving on it.
void DriveButton::OnDisable()
{
    // virtualHeld is left alone, so a key still down can hold the button again at a Refresh once
    // it is active.
    fingers.clear();
    if (held) {
        held = false;
        ShowHeld();
        onUp.Invoke();
    }
}

void DriveButton::OnPointerDown(PointerEventData& data)
{
    if (std::find(fingers.begin(), fingers.end(), data.pointerId) == fingers.end()) fingers.push_back(data.pointerId);
    Refresh();
}

void DriveButton::OnPointerUp(PointerEventData& data)
{
    std::erase(fingers, data.pointerId);
    Refresh();
}

// A button that takes no touches (the tutorial's turbo before it is taught) takes no keys.
void DriveButton::Refresh()
{
    const bool takesInput = !targetGraphic || targetGraphic->raycastTarget;
    const bool now = gameObject().activeInHierarchy() && takesInput && (!fingers.empty() || virtualHeld);
    if (now == held) return;
    // The state and the look change before the event, so a handler asking IsHeld gets the new
    // answer.
    held = now;
    ShowHeld();
    held ? onDown.Invoke() : onUp.Invoke();
}

void DriveButton::ShowHeld()
{
    transform().localScale = held ? Vector3{restScale.x * heldScale, restScale.y * heldScale, restScale.z} : restScale;
    if (targetGraphic) targetGraphic->tint = held ? heldTint : Color::White();
}

} // namespace dh
