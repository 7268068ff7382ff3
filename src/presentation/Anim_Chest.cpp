/*
 * Adds a rotation shake, repeated without end, to the scaling inherited from the base class for as
 * long as the component is enabled.
 */
#include "presentation/Anim_Chest.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"

namespace dh {

DH_REGISTER_COMPONENT(Anim_Chest);

void Anim_Chest::OnEnable()
{
    ScaleTweener::OnEnable();
    WTween::PunchRotation(Own(), shakeStrength, shakeDuration, 2, 1.0f).SetLoops(-1);
}

void Anim_Chest::OnDisable()
{
    ScaleTweener::OnDisable();
    // A shake interrupted mid-swing would leave the chest tilted.
    Own().localRotation = 0.0f;
}

void Anim_Chest::ReadProperties(PropertyReader& reader)
{
    ScaleTweener::ReadProperties(reader);
    reader.Read("shakeStrength", shakeStrength);
    reader.Read("shakeDuration", shakeDuration);
}

} // namespace dh
