/*
 * Turns collider shapes given in local space into Box2D fixtures on one body. Each Add call moves
 * its points into the body's frame, checks them, and either creates a fixture or records a reason
 * and adds nothing. A later success does not clear an earlier reason. Polygons and chains are also
 * thinned of near-duplicate points before Box2D sees them.
 */
#include "platform/physics/FixtureBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/B2Convert.h"
#include "platform/scene/Transform.h"

namespace dh {

namespace {

// Box2D asserts on vertices closer than its linear slop; a centimetre keeps clear of it.
constexpr float minVertexGap = 0.01f;
// No part of a car, zombie or crate sits this far from its body's origin.
constexpr float maxReach = 100.0f;

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Counter-clockwise convex hull (monotone chain).
std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> points)
{
    std::sort(points.begin(), points.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<b2Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The rightmost point already ends the lower hull, so the walk back starts one before it. The
    // floor k + 1 keeps this pass from popping the finished lower half.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The way back ends on the starting point again, so the last entry is dropped: a square leaves
    // k at 5 and keeps 4 corners.
    hull.resize(k - 1);
    return hull;
}

float SignedArea(const std::vector<b2Vec2>& loop)
{
    float area = 0.0f;
    // Shoelace sum; the result is positive for counter-clockwise loops.
    for (size_t i = 0; i < loop.size(); ++i) area += b2Cross(loop[i], loop[(i + 1) % loop.size()]);
    return area * 0.5f;
}

std::vector<b2Vec2> WithoutNearDuplicates(const std::vector<b2Vec2>& points, bool loop)
{
    std::vector<b2Vec2> kept;
    for (const b2Vec2& p : points) {
        // Measured from the last point kept, not the last one seen: x of 0, 0.006 and 0.012 keeps
        // 0 and 0.012.
        if (kept.empty() || b2Distance(kept.back(), p) >= minVertexGap) kept.push_back(p);
    }
    while (loop && kept.size() > 1 && b2Distance(kept.back(), kept.front()) < minVertexGap) kept.pop_back();
    return kept;
}

} // namespace

FixtureBuilder::FixtureBuilder(b2Body& targetBody, const Transform& transform, const b2FixtureDef& def, float scale)
    : body(targetBody), shapeTransform(transform), prototype(def), unitsPerMetre(scale)
{
}

b2Vec2 FixtureBuilder::ToBody(Vector2 local) const
{
    // Local to world units, then to metres, then into the body's frame, so the division must come
    // before GetLocalPoint.
    return body.GetLocalPoint(ToMetres(shapeTransform.TransformPoint(local), unitsPerMetre));
}

bool FixtureBuilder::Placeable(const std::vector<b2Vec2>& points)
{
    // Must come before the reach test, where a NaN would compare false and slip through.
    if (!std::all_of(points.begin(), points.end(), [](b2Vec2 p) { return p.IsValid(); })) {
        problem = "its points are not finite (after its transform)";
        return false;
    }
    // Far from a moving body's origin, its inertia about the centre cancels to nothing in
    // floats and Box2D aborts the next time the mass is reset.
    if (body.GetType() == b2_dynamicBody &&
        std::any_of(points.begin(), points.end(), [](b2Vec2 p) { return p.LengthSquared() > maxReach * maxReach; })) {
        problem = "it lies more than 100 m from its moving body";
        return false;
    }
    return true;
}

void FixtureBuilder::Create(const b2Shape& shape)
{
    b2FixtureDef def = prototype;
    def.shape = &shape;
    // Box2D clones the shape, so callers may pass one that lives on their stack.
    made.push_back(body.CreateFixture(&def));
}

void FixtureBuilder::AddCircle(Vector2 center, float radius)
{
    Vector3 scale = shapeTransform.lossyScale();
    float scaled = radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) / unitsPerMetre;
    // Written as a negated comparison so that NaN is refused as well as zero and negative radii.
    if (!(scaled > 0.0f) || !std::isfinite(scaled)) {
        problem = "circle radius must be positive";
        return;
    }
    b2Vec2 at = ToBody(center);
    if (!Placeable({at})) return;
    b2CircleShape circle;
    circle.m_p = at;
    circle.m_radius = scaled;
    Create(circle);
}

void FixtureBuilder::AddPolygon(const std::vector<Vector2>& points)
{
    std::vector<b2Vec2> local;
    for (Vector2 p : points) local.push_back(ToBody(p));
    if (!Placeable(local)) return;
    std::vector<b2Vec2> hull = WithoutNearDuplicates(ConvexHull(local), true);
    if (hull.size() < 3 || SignedArea(hull) < 1e-5f) {
        problem = "polygon has no area";
        return;
    }
    // Counted after the hull is taken, so inner points and points along an edge do not use up
    // corners.
    if (hull.size() > b2_maxPolygonVertices) {
        problem = "polygon has more than 8 corners";
        return;
    }
    b2PolygonShape polygon;
    polygon.Set(hull.data(), static_cast<int32>(hull.size()));
    Create(polygon);
}

void FixtureBuilder::AddBox(Vector2 center, Vector2 size)
{
    Vector2 h = size * 0.5f;
    // Corner order does not matter, since the hull sorts them; a mirrored scale or a negative size
    // still gives a counter-clockwise box.
    AddPolygon({center + Vector2{-h.x, -h.y}, center + Vector2{h.x, -h.y}, center + Vector2{h.x, h.y}, center + Vector2{-h.x, h.y}});
}

void FixtureBuilder::AddChain(const std::vector<Vector2>& points, bool loop)
{
    std::vector<b2Vec2> local;
    for (Vector2 p : points) local.push_back(ToBody(p));
    if (!Placeable(local)) return;
    local = WithoutNearDuplicates(local, loop);
    if (local.size() < (loop ? 3u : 2u)) {
        problem = loop ? "loop needs 3 points a centimetre apart" : "chain needs 2 points a centimetre apart";
        return;
    }
    b2ChainShape chain;
    if (loop) {
        // Box2D collides on the right of each segment: counter-clockwise faces outwards.
        if (SignedArea(local) < 0.0f) std::reverse(local.begin(), local.end());
        chain.CreateLoop(local.data(), static_cast<int32>(local.size()));
    } else {
        // Right to left in the world puts the solid side below, so ground can be listed left to right.
        float firstX = shapeTransform.TransformPoint(points.front()).x;
        float lastX = shapeTransform.TransformPoint(points.back()).x;
        if (lastX > firstX) std::reverse(local.begin(), local.end());
        // Ghost vertices carry the end segments straight on: end points at x 5 and 3 put the one
        // before at 7.
        b2Vec2 before = local[0] + (local[0] - local[1]);
        b2Vec2 after = local.back() + (local.back() - local[local.size() - 2]);
        chain.CreateChain(local.data(), static_cast<int32>(local.size()), before, after);
    }
    Create(chain);
}

} // namespace dh
