/*
 * Holds a placement as two axis columns and an offset: the x axis maps to (a, c) and the y axis to
 * (b, d). Maps are built from position, angle and scale, chained by multiplying, and read back as
 * angle and scale.
 */
#pragma once
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace dh {

// A 2D affine map p -> (a·x + b·y + tx, c·x + d·y + ty); bone poses compose and invert as these.
struct Transform2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static Transform2D FromTRS(Vector2 position, float degrees, Vector2 scale)
    {
        float r = degrees * Mathf::Deg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        // Scales first, then turns, then moves: at 90 degrees with scale (2, 1), the point (1, 0)
        // lands at position + (0, 2).
        return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position.x, position.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    Vector2 Translation() const { return {tx, ty}; }
    // Direction of the local x axis, in degrees.
    float Rotation() const { return Mathf::Atan2(c, a) * Mathf::Rad2Deg; }
    Vector2 Scale() const
    {
        // The determinant's sign puts mirroring on y: a scale of (-1, 1) reads back as (1, -1)
        // with a half turn in Rotation().
        float det = a * d - b * c;
        float sx = std::sqrt(a * a + c * c);
        return {sx, sx > 1e-6f ? det / sx : 0.0f};
    }

    // The right-hand map applies first, so a parent goes on the left of its child.
    Transform2D operator*(const Transform2D& o) const
    {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }

    Transform2D Inverse() const
    {
        float det = a * d - b * c;
        // A map flattened to a line or point has no inverse; the identity is returned in its
        // place.
        if (std::fabs(det) < 1e-12f) return {};
        float inv = 1.0f / det;
        float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
        return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
    }
};

} // namespace dh
