/*
 * Each frame turns the object in line with endPoint and scales it along y by the distance between
 * them.
 */
#include "presentation/StretchSpriteToPoint.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Transform.h"

namespace dh {

DH_REGISTER_COMPONENT(StretchSpriteToPoint);

void StretchSpriteToPoint::Update()
{
    // Without an end point the last rotation and scale stay.
    if (!endPoint) return;
    const Vector2 own = transform().position();
    const Vector2 end = endPoint->position();
    // With the end 5 units straight below, away is (0, 5), so the rotation is 90 - 90 = 0 degrees.
    const Vector2 away = own - end;
    // Up along "away": the angle of the direction less a quarter turn.
    transform().SetRotation(std::atan2(away.y, away.x) * Mathf::Rad2Deg - 90.0f);
    // x and z are forced to 1 each frame, so other scales set on them are lost.
    transform().localScale = {1.0f, Vector2::Distance(own, end) * lengthFactorIDk, 1.0f};
}

void StretchSpriteToPoint::ReadProperties(PropertyReader& reader)
{
    reader.Ref("endPoint", endPoint);
    reader.Read("lengthFactorIDk", lengthFactorIDk);
}

} // namespace dh
