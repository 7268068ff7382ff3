/*
 * Links an area to a hanging zombie: the first solid collider to enter is remembered, and if it is
 * on the car layer the zombie drops.
 */
#include "zombies/HangingZombieTrigger.h"

#include "core/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "zombies/HangingZombie.h"
#include "run/TriggerArea.h"

namespace dh {

void HangingZombieTrigger::ReadProperties(PropertyReader& reader)
{
    reader.Ref("hangingZombie", hangingZombie);
    AuthoredValues::ReadSize(reader, "size", size);
}

void HangingZombieTrigger::Awake() { TriggerArea::Add(gameObject(), size); }

void HangingZombieTrigger::OnTriggerEnter2D(Collider2D& other)
{
    // Other areas (the camera's look-ahead) overlap it without entering.
    if (entered || other.isTrigger()) return;
    // Set ahead of the layer test, so the car's further colliders cannot call Drop again.
    entered = true;
    if (other.layer() == Layers::CAR && hangingZombie) hangingZombie->Drop();
}

DH_REGISTER_COMPONENT(HangingZombieTrigger);

} // namespace dh
