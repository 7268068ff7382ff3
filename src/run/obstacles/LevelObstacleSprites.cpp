/*
 * Holds the crate ids a level draws from and refuses a list containing an id without a picture, so
 * an id drawn from an accepted list has an entry in crateSprites.
 */
#include "run/obstacles/LevelObstacleSprites.h"

#include <string>

#include "platform/random/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

void LevelObstacleSprites::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadAtLeast(reader, "levelID", 1, levelID);
    reader.Read("crateSprites", crateSprites);
    // Checked in a copy: one bad id reports an error and leaves the earlier levelCrateIds in
    // place. crateSprites has to be read first, as its size is the limit.
    std::vector<int> ids = levelCrateIds;
    reader.Read("levelCrateIds", ids);
    for (int id : ids) {
        if (id < 0 || id >= static_cast<int>(crateSprites.size())) {
            reader.Error("levelCrateIds entry " + std::to_string(id) + " has no crate picture");
            return;
        }
    }
    levelCrateIds = std::move(ids);
}

int LevelObstacleSprites::GetCrateIdxByLevelID() const
{
    if (levelCrateIds.empty()) return 0;
    // Relies on the upper bound being left out: 3 entries give Range(0, 3), indexes 0 to 2.
    return levelCrateIds[static_cast<size_t>(Random::Range(0, static_cast<int>(levelCrateIds.size())))];
}

std::string LevelObstacleSprites::GetCrateSprite(int spriteIdx) const
{
    return spriteIdx >= 0 && spriteIdx < static_cast<int>(crateSprites.size()) ? crateSprites[static_cast<size_t>(spriteIdx)] : "";
}

DH_REGISTER_COMPONENT(LevelObstacleSprites);

} // namespace dh
