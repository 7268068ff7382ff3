/*
 * Makes one circle from the radius and offset. The stored radius stays unscaled, because the
 * builder applies the object's scale and refuses a result that is not positive and finite.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/FixtureBuilder.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float value)
{
    radiusValue = value;
    Rebuild();
}

void CircleCollider2D::BuildShapes(FixtureBuilder& builder) const { builder.AddCircle(offset(), radiusValue); }

void CircleCollider2D::ReadProperties(PropertyReader& reader)
{
    Collider2D::ReadProperties(reader);
    reader.Read("radius", radiusValue);
}

} // namespace dh
