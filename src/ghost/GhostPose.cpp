/*
 * Blends two car poses and builds or checks the box that samples are quantised in.
 */
#include "ghost/GhostPose.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace dh {

namespace {

GhostPart LerpPart(const GhostPart& a, const GhostPart& b, float t)
{
    // From 350 to 10 degrees the difference is 20, so halfway is 360 and not 180; the result may
    // leave the 0-360 range.
    return {Vector2::Lerp(a.position, b.position, t), a.angle + Mathf::DeltaAngle(a.angle, b.angle) * t};
}

} // namespace

GhostPose GhostPose::Lerp(const GhostPose& a, const GhostPose& b, float t, size_t wheelCount)
{
    GhostPose pose;
    pose.body = LerpPart(a.body, b.body, t);
    // Wheels past wheelCount keep their default pose.
    for (size_t i = 0; i < wheelCount && i < kMaxWheels; ++i) pose.wheels[i] = LerpPart(a.wheels[i], b.wheels[i], t);
    return pose;
}

bool GhostBounds::IsUsable() const
{
    return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y) &&
           max.x > min.x && max.y > min.y;
}

// Adds 20 m before and 60 m after: a section from 100 to 300 gets a box from 80 to 360.
GhostBounds GhostBounds::ForSection(float startX, float finishX, float groundLow, float groundHigh)
{
    // 16 bits over 1 280 m keep the longest section (1 200 m) within a centimetre.
    return {{std::min(startX, finishX) - 20.0f, groundLow - 20.0f}, {std::max(startX, finishX) + 60.0f, groundHigh + 60.0f}};
}

} // namespace dh
