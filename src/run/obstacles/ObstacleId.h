#pragma once
#include "run/LevelPlaceholder.h"

namespace dh {

class SpriteRenderer;

// A marker of a spawner group: which kind of obstacle the group's spawner puts here.
// A plank marker's name carries the plank number ("Plank3"), a barrel marker also has a
// BarrelID and a chest marker a ChestID.
class ObstacleId : public LevelPlaceholder {
public:
    // The obstacle kinds, in the order of the progress store's obstacle enumeration.
    enum Kind { Crate = 0, WoodPlank = 1, Barrel = 2, Cone = 3, Chest = 4 };

    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    // The plank number in a name ("Plank_12" → 12), 0 when it has no digits.
    static int PlankNumber(const std::string& objectName);

    void Awake() override;

    int obstacle = Crate;
    SpriteRenderer* obstacleSprite = nullptr;   // the marker's picture

private:
    std::string BarrelPicture() const;
};

} // namespace dh
