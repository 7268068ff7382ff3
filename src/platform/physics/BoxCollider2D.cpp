/*
 * Makes one box from the size and offset in local units; the builder applies the object's
 * transform, and a new size reaches Box2D only through Rebuild.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/FixtureBuilder.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::SetSize(Vector2 value)
{
    sizeValue = value;
    Rebuild();
}

void BoxCollider2D::BuildShapes(FixtureBuilder& builder) const { builder.AddBox(offset(), sizeValue); }

void BoxCollider2D::ReadProperties(PropertyReader& reader)
{
    Collider2D::ReadProperties(reader);
    reader.Read("size", sizeValue);
}

} // namespace dh
