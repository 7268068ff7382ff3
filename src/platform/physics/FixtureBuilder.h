#pragma once
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace dh {

class Collider2D;
class Transform;

// Makes a collider's fixtures on its body: points in the collider object's local space go
// through that object's transform (scale included) into the body's frame. Shapes Box2D
// would reject (it aborts on them) are refused here with a reason.
class FixtureBuilder {
public:
    FixtureBuilder(b2Body& body, const Transform& shapeTransform, const b2FixtureDef& prototype, float unitsPerMetre);

    void AddCircle(Vector2 center, float radius);
    // Convex hull of the points; at most 8 corners.
    void AddPolygon(const std::vector<Vector2>& points);
    void AddBox(Vector2 center, Vector2 size);
    // Open chains are turned to face up (solid below); loops to face outwards.
    void AddChain(const std::vector<Vector2>& points, bool loop);

    const std::vector<b2Fixture*>& Fixtures() const { return made; }
    // Why the last refused shape was refused ("" when none was).
    const std::string& Problem() const { return problem; }

private:
    b2Vec2 ToBody(Vector2 local) const;
    void Create(const b2Shape& shape);
    // Finite, and within reach of a moving body's origin; else sets the problem.
    bool Placeable(const std::vector<b2Vec2>& points);

    b2Body& body;
    const Transform& shapeTransform;
    b2FixtureDef prototype;
    float unitsPerMetre;
    std::vector<b2Fixture*> made;
    std::string problem;
};

} // namespace dh
