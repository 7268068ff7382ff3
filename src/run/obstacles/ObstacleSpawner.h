#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class LevelObstacleSprites;
class ObstacleId;

// Fires its marker group (the ObstacleId siblings under the same parent) when the car or
// the camera's look-ahead enters its trigger area: each marker is replaced by an obstacle
// taken from its pool.
class ObstacleSpawner : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    int ObstaclesCount() const { return static_cast<int>(obstacles.size()); }
    void AddObstacles();
    void GenerateObstacles();
    // Gives every crate marker a picture of a crate kind picked as generation would.
    void SetSprites();

    // The layers whose arrival fires a spawner: the car and the camera's look-ahead.
    static bool Fires(const Collider2D& other);
    // The level's obstacle table of the active scene, nullptr when it has none.
    static LevelObstacleSprites* FindLevelSprites();

    LevelObstacleSprites* obstacleSprites = nullptr;
    std::vector<ObstacleId*> obstacles;
    bool generateByLevel = true;
    std::vector<int> createIdxs;
    bool isTriggered = false;
    Vector2 size{2.0f, 2.0f};

private:
    int PickCrateKind() const;
    GameObject* Take(ObstacleId& marker);
};

} // namespace dh
