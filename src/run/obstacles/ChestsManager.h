#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace dh {

// Chest counts per section and level: totals from the economy table, collected ones
// from the saved "ChestLevelDestroyed" keys.
class ChestsManager : public Component {
public:
    static ChestsManager* I;

    void Awake() override;
    void OnDestroy() override;

    static int32_t GetSectionTotalChests(int32_t levelID, int32_t sectionID);
    static int32_t GetLevelTotalChests(int32_t levelID);
    static int32_t GetSectionCollectedChests(int32_t levelID, int32_t sectionID);
    static int32_t GetLevelCollectedChests(int32_t levelID);
    static void ResetLevelCollectedChests(int32_t levelID);
    static int32_t GetLevelReward(int32_t index);
    static std::string ChestKey(int32_t levelID, int32_t sectionID, int32_t chestID);
};

} // namespace dh
