/*
 * Turns the object to follow endPoint every frame; only the rotation is written, and without an
 * end point it stays as it is.
 */
#include "presentation/StretchImageToPoint.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Transform.h"

namespace dh {

DH_REGISTER_COMPONENT(StretchImageToPoint);

float StretchImageToPoint::AngleTowards(Vector2 from, Vector2 to)
{
    const Vector2 d = to - from;
    // A point straight to the right gives 0 + 90 = 90 degrees, one straight above 90 + 90 = 180.
    return std::atan2(d.y, d.x) * Mathf::Rad2Deg + 90.0f;
}

void StretchImageToPoint::Update()
{
    if (endPoint) transform().SetRotation(AngleTowards(transform().position(), endPoint->position()));
}

void StretchImageToPoint::ReadProperties(PropertyReader& reader) { reader.Ref("endPoint", endPoint); }

} // namespace dh
