#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// The scene's physics settings as scene data: gravity and the layer pairs that do not
// collide. Applied to its scene's world when it wakes.
class PhysicsSettings2D : public Component {
public:
    // 1 in levels; an interface canvas world uses 100 (reference pixels per metre). Gravity
    // stays 9.81 m/s² unless given, in world units per second squared.
    float unitsPerMetre = 1.0f;
    std::optional<Vector2> gravity;
    std::vector<std::pair<int, int>> ignoredLayerPairs;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
};

} // namespace dh
