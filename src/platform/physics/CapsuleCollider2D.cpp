/*
 * Builds a capsule from a box and two circles, since Box2D has no capsule shape, and falls back to
 * a single circle when there is no straight part. Setters store the value and ask the base for a
 * rebuild.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "platform/physics/FixtureBuilder.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::SetSize(Vector2 value)
{
    sizeValue = value;
    Rebuild();
}

void CapsuleCollider2D::SetDirection(Direction value)
{
    directionValue = value;
    Rebuild();
}

void CapsuleCollider2D::BuildShapes(FixtureBuilder& builder) const
{
    bool vertical = directionValue == Direction::Vertical;
    float across = vertical ? sizeValue.x : sizeValue.y;
    float along = vertical ? sizeValue.y : sizeValue.x;
    float radius = across * 0.5f;
    // The default size of 0.5 by 1 gives radius 0.25 and a straight part of 0.5, so the circles
    // sit 0.25 from the centre and end at 0.5. A vertical 1 by 0.5 clamps to 0 and becomes one
    // circle of radius 0.5.
    float straight = std::max(0.0f, along - across);
    if (straight <= 0.0f) {
        builder.AddCircle(offset(), radius);
        return;
    }
    Vector2 axis = vertical ? Vector2{0.0f, 1.0f} : Vector2{1.0f, 0.0f};
    Vector2 box = vertical ? Vector2{across, straight} : Vector2{straight, across};
    builder.AddBox(offset(), box);
    builder.AddCircle(offset() + axis * (straight * 0.5f), radius);
    builder.AddCircle(offset() - axis * (straight * 0.5f), radius);
}

void CapsuleCollider2D::ReadProperties(PropertyReader& reader)
{
    Collider2D::ReadProperties(reader);
    reader.Read("size", sizeValue);
    if (!reader.Has("direction")) return;
    std::string name;
    reader.Read("direction", name);
    if (name == "vertical" || name == "Vertical") {
        directionValue = Direction::Vertical;
    } else if (name == "horizontal" || name == "Horizontal") {
        directionValue = Direction::Horizontal;
    } else {
        // An unknown name is reported and the direction keeps its former value.
        reader.Error("direction must be \"vertical\" or \"horizontal\"");
    }
}

} // namespace dh
