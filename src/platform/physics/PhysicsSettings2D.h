#pragma once
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// The scene's physics settings as scene data: gravity and the layer pairs that do not
// collide. Applied to its scene's world when it wakes.
class PhysicsSettings2D : public Component {
public:
    Vector2 gravity{0.0f, -9.81f};
    std::vector<std::pair<int, int>> ignoredLayerPairs;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
};

} // namespace dh
