/*
 * Makes a one-sided line from a list of local points. The offset is added to a copy, so the stored
 * points stay as given, and the builder takes care of scale, direction and points that nearly
 * coincide.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/physics/FixtureBuilder.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::SetPoints(std::vector<Vector2> value)
{
    pointList = std::move(value);
    Rebuild();
}

void EdgeCollider2D::BuildShapes(FixtureBuilder& builder) const
{
    std::vector<Vector2> shifted;
    shifted.reserve(pointList.size());
    for (Vector2 p : pointList) shifted.push_back(p + offset());
    builder.AddChain(shifted, closed);
}

void EdgeCollider2D::ReadProperties(PropertyReader& reader)
{
    Collider2D::ReadProperties(reader);
    reader.Read("points", pointList);
}

} // namespace dh
