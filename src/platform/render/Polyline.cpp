/*
 * Finds the direction and length by which each point of a polyline must move to form a parallel
 * edge, and the box around its points.
 */
#include "platform/render/Polyline.h"

#include <algorithm>

namespace dh::Polyline {

namespace {

// Turns the direction a quarter turn counter-clockwise: travel along (1, 0) gives (0, 1).
Vector2 LeftNormal(Vector2 from, Vector2 to)
{
    Vector2 d = (to - from).Normalized();
    return {-d.y, d.x};
}

constexpr float MaxMiter = 3.0f;

} // namespace

std::vector<Vector2> JoinNormals(const std::vector<Vector2>& points, bool closed)
{
    const size_t n = points.size();
    std::vector<Vector2> normals(n);
    if (n < 2) return normals;
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = i > 0 || closed;
        const bool hasNext = i + 1 < n || closed;
        const Vector2 prev = hasPrev ? LeftNormal(points[(i + n - 1) % n], points[i]) : Vector2{};
        const Vector2 next = hasNext ? LeftNormal(points[i], points[(i + 1) % n]) : Vector2{};
        // An open end has just one segment, whose normal is used unchanged.
        if (!hasPrev || !hasNext) {
            normals[i] = hasPrev ? prev : next;
            continue;
        }
        Vector2 joined = (prev + next).Normalized();
        // Where the path doubles straight back, the two normals cancel out.
        if (joined == Vector2{}) joined = next;
        // A right-angle corner has a cosine of 0.707 and a normal of length 1.41; the floor limits
        // sharper corners to MaxMiter.
        const float cosHalf = std::max(Vector2::Dot(joined, next), 1.0f / MaxMiter);
        normals[i] = joined / cosHalf;
    }
    return normals;
}

Rect Bounds(const std::vector<Vector2>& points)
{
    if (points.empty()) return {};
    Vector2 lo = points.front(), hi = points.front();
    for (Vector2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

} // namespace dh::Polyline
