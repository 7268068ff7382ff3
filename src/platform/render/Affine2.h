#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Transform.h"

namespace dh {

// A transform's local-to-world mapping taken once, so drawing many points does not walk the
// hierarchy (with its sines) per point.
struct Affine2 {
    Vector2 origin;
    Vector2 xAxis{1.0f, 0.0f};
    Vector2 yAxis{0.0f, 1.0f};

    static Affine2 Of(const Transform& transform)
    {
        Vector2 points[3] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
        transform.TransformPoints(points, 3);
        return {points[0], points[1] - points[0], points[2] - points[0]};
    }
    Vector2 operator()(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
};

} // namespace dh
