/*
 * Holds a collider's corner points in the object's local space and hands them, shifted by the
 * collider's offset, to the fixture builder.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/FixtureBuilder.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::SetPoints(std::vector<Vector2> value)
{
    pointList = std::move(value);
    Rebuild();
}

void PolygonCollider2D::BuildShapes(FixtureBuilder& builder) const
{
    std::vector<Vector2> shifted;
    // The offset is added to a copy, so points() still returns the corners as they were set.
    for (Vector2 p : pointList) shifted.push_back(p + offset());
    builder.AddPolygon(shifted);
}

void PolygonCollider2D::ReadProperties(PropertyReader& reader)
{
    Collider2D::ReadProperties(reader);
    reader.Read("points", pointList);
}

} // namespace dh
