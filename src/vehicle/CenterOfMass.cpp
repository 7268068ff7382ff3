/*
 * Hands `center` to the physics body once, on Awake; later changes to the field have no effect,
 * and without a body nothing happens.
 */
#include "vehicle/CenterOfMass.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(CenterOfMass);

void CenterOfMass::ReadProperties(PropertyReader& reader) { reader.Read("center", center); }

void CenterOfMass::Awake()
{
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetCenterOfMass(center);
}

} // namespace dh
