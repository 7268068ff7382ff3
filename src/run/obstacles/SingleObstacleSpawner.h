#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class ObstacleId;

// Places the one marker beside it (a chest) when the car or the look-ahead arrives. A
// marker already taken away (its chest collected in an earlier run) places nothing.
class SingleObstacleSpawner : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void GenerateObstacles();

    bool isTriggered = false;
    ObstacleId* obstacle = nullptr;   // looked up when the spawner fires
    Vector2 size{2.0f, 2.0f};

private:
    ObstacleId* FindMarker() const;
};

} // namespace dh
