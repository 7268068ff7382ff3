#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// A stretch of ground: its surface points (local, left to right), drawn filled down to
// `depth` below its lowest point, and driven on through a static chain collider on layer
// ROAD. Both are made from these values when it wakes, so level files do not depend on
// the physics and rendering properties.
class Terrain : public Component {
public:
    // The top band along the surface.
    enum Edge { Grass = 0, Snow = 1, None = 2 };
    // The physics merges vertices closer than this; the chain would lose them.
    static constexpr float minPointSpacing = 0.01f;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    // Surface height at a local x, the end heights beyond either end.
    float HeightAt(float localX) const;

    std::vector<Vector2> points;
    Color fillColor = Color::FromHex(0x7A5230);
    Color deepColor = Color::FromHex(0x4A3018);
    int edge = Grass;
    Color edgeColor = Color::White();
    float edgeHeight = 0.72f;
    float depth = 20.0f;
};

} // namespace dh
