/*
 * Eases the scale towards a goal that the pointer handlers switch between the resting and the
 * pressed size. Both sizes derive from the scale recorded in Awake, so repeated presses do not add
 * up. Unscaled time keeps the feedback moving while the game is paused.
 */
#include "presentation/ButtonTween.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"

namespace dh {

DH_REGISTER_COMPONENT(ButtonTween);

void ButtonTween::Awake()
{
    startScale = goal = transform().localScale;
    button = GetComponent<Button>();
    if (button) {
        button->pressedColor = {0.537f, 0.537f, 0.537f, 1.0f};
        button->fadeDuration = 0.2f;
    }
}

bool ButtonTween::Interactable() const { return !button || button->IsInteractable(); }

void ButtonTween::OnPointerDown(PointerEventData&)
{
    if (Interactable()) goal = startScale * scaleTarget;
}

void ButtonTween::OnPointerUp(PointerEventData&)
{
    // Jumps to the full pressed size first, so even a tap too short for the shrink to show springs
    // back visibly.
    if (Interactable()) transform().localScale = startScale * scaleTarget;
    else transform().localScale = startScale;
    goal = startScale;
}

void ButtonTween::Update()
{
    Vector3& scale = transform().localScale;
    if (scale.x == goal.x && scale.y == goal.y) return;
    // A 0.016 s frame at speed 12 covers about 19 % of the gap; a 0.1 s frame would give 1.2, and
    // the clamp stops it overshooting.
    const float t = Mathf::Clamp01(Time::unscaledDeltaTime * scaleSpeed);
    scale = scale + (goal - scale) * t;
    // The easing only ever nears its goal, so the last thousandth is snapped and the early return
    // takes over.
    if (std::fabs(scale.x - goal.x) < 0.001f && std::fabs(scale.y - goal.y) < 0.001f) scale = goal;
}

void ButtonTween::SpawnInputExtender()
{
    GameObject& extender = GameObject::Create("InputExtenderkkkkk", &gameObject());
    auto& image = extender.AddComponent<UIImage>();
    image.color = Color::Clear();
    RectTransform& rt = image.rectTransform();
    // With a zero sizeDelta the anchors alone set the size: a button 100 wide gets a child 122
    // wide.
    rt.anchorMin = {-0.11f, -0.11f};
    rt.anchorMax = {1.11f, 1.11f};
    rt.sizeDelta = {};
    rt.anchoredPosition = {};
}

void ButtonTween::ReadProperties(PropertyReader& reader)
{
    reader.Read("scaleTarget", scaleTarget);
    reader.Read("scaleSpeed", scaleSpeed);
}

} // namespace dh
