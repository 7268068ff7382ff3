#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace dh {

// A convex polygon (the hull of the points, at most 8 corners), points local to the object.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return pointList; }
    void SetPoints(std::vector<Vector2> value);

    void ReadProperties(PropertyReader& reader) override;

protected:
    void BuildShapes(FixtureBuilder& builder) const override;

private:
    std::vector<Vector2> pointList{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace dh
