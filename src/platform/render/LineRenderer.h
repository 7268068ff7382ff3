#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace dh {

// A solid line through points with mitred joints: ropes, trails, aiming guides.
class LineRenderer : public Renderer {
public:
    std::vector<Vector2> points;
    float width = 0.1f;
    Color color = Color::White();
    bool loop = false;
    // Points are world positions; otherwise local to the object.
    bool useWorldSpace = true;

    void SetPositions(std::vector<Vector2> positions) { points = std::move(positions); }

    Rect bounds() const override;
    void Draw(DrawList& list) const override;
    void ReadProperties(PropertyReader& reader) override;

private:
    // The points in world space: the points themselves, or worldPoints filled from them.
    const std::vector<Vector2>& WorldPoints() const;

    mutable std::vector<Vector2> worldPoints;  // kept for its capacity: bounds are asked every frame
};

} // namespace dh
