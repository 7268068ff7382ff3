/*
 * Pointer events only flip a flag; Update eases the wobble strength towards it and writes a
 * pulsing uniform scale.
 */
#include "presentation/SettingsSliderSpinner.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(SettingsSliderSpinner);

void SettingsSliderSpinner::OnPointerDown(PointerEventData&) { held = true; }

void SettingsSliderSpinner::OnPointerUp(PointerEventData&) { held = false; }

void SettingsSliderSpinner::Update()
{
    const float rate = held ? 2.5f : 2.7f;
    // Closes a share of the remaining gap each frame: while held, a 0.02 s frame covers 0.02 * 2.5
    // = 5 % of it.
    speed = Mathf::Lerp(speed, held ? 1.0f : 0.0f, Time::deltaTime * rate);
    // At strength 1 the scale swings between 0.78 and 1.22; at 0 it is exactly 1.
    const float s = 1.0f + speed * std::sin(Time::time * 7.0f) * 0.22f;
    (target ? *target : transform()).localScale = {s, s, s};
}

void SettingsSliderSpinner::ReadProperties(PropertyReader& reader) { reader.Ref("target", target); }

} // namespace dh
