#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace dh {

// Ground line through the points (local to the object), listed left to right. It is
// one-sided: it holds what comes from above and lets through what comes from below, and
// wheels roll across joints between segments without catching. Points closer than a
// centimetre are merged; the line must not cross itself.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return pointList; }
    void SetPoints(std::vector<Vector2> value);

    void ReadProperties(PropertyReader& reader) override;

protected:
    void BuildShapes(FixtureBuilder& builder) const override;
    // A closed outline instead of a line (ChainCollider2D's loop).
    bool closed = false;

private:
    std::vector<Vector2> pointList{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

} // namespace dh
