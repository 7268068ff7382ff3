#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// Places the one marker beside it (a chest) when the car or the look-ahead arrives.
class SingleObstacleSpawner : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    Vector2 size{2.0f, 2.0f};
};

} // namespace dh
