#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// Fires its marker group (the ObstacleId siblings under the same parent) when the car or
// the camera's look-ahead enters its trigger area.
class ObstacleSpawner : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    bool generateByLevel = true;
    std::vector<int> createIdxs;
    Vector2 size{2.0f, 2.0f};
};

} // namespace dh
