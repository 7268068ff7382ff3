#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace dh {

struct Sprite;

// The ground of a level: the body filled under a polyline (points local to the object, the
// same ones the chain collider uses) shading from groundColor at the surface to
// groundDeepColor at the bottom, and a grass or snow edge texture running along the line.
class TerrainRenderer : public Renderer {
public:
    enum class Edge { None, Grass, Snow };

    std::vector<Vector2> points;
    Color groundColor = Color::FromHex(0x9B6A3C);
    Color groundDeepColor = Color::FromHex(0x5A3A22);
    // The fill reaches this far below the lowest point.
    float depth = 8.0f;
    Edge edge = Edge::Grass;
    Color edgeColor = Color::White();
    // Thickness of the edge strip; a third of it stands above the line.
    float edgeHeight = 0.72f;

    Rect bounds() const override;
    void Draw(DrawList& list) const override;
    const Image* BatchImage() const override;
    void ReadProperties(PropertyReader& reader) override;

private:
    std::vector<Vector2> WorldPoints() const;
    const Sprite* EdgeSprite() const;
    void DrawFill(DrawList& list, const std::vector<Vector2>& world, float bottom) const;
    void DrawEdge(DrawList& list, const std::vector<Vector2>& world, const Sprite& sprite) const;
};

} // namespace dh
