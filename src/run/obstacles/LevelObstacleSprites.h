#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dh {

// The level's crate kinds: which ones its spawners pick from and the picture of each kind.
class LevelObstacleSprites : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    // A random entry of levelCrateIds (0 when there is none).
    int GetCrateIdxByLevelID() const;
    // "" for a kind without a picture.
    std::string GetCrateSprite(int spriteIdx) const;

    int levelID = 1;
    std::vector<std::string> crateSprites;
    std::vector<int> levelCrateIds;
};

} // namespace dh
