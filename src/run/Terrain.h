#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// A stretch of ground: its surface points (local, left to right), drawn filled down to
// `depth` below its lowest point, and driven on through a chain collider on layer ROAD.
class Terrain : public Component {
public:
    // Box2D merges vertices closer than this; the chain would lose them.
    static constexpr float minPointSpacing = 0.01f;

    void ReadProperties(PropertyReader& reader) override;

    // Surface height at a local x, the end heights beyond either end.
    float HeightAt(float localX) const;
    // The surface right to left: a chain is solid on its right-hand side, so this order
    // keeps the ground below the surface.
    std::vector<Vector2> ColliderPoints() const;

    std::vector<Vector2> points;
    Color fillColor = Color::FromHex(0x6B4A2B);
    Color edgeColor = Color::FromHex(0x5E9A2E);
    float edgeWidth = 0.35f;
    float depth = 20.0f;
};

} // namespace dh
