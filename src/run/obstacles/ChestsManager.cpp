/*
 * Answers how many chests a section or level holds and how many are collected. Totals and rewards
 * come from the game data table, collected chests from one saved flag each, and level figures are
 * sums over the sections. The counting methods are static and do not need `I`; without a
 * GameDataManager they return 0.
 */
#include "run/obstacles/ChestsManager.h"

#include "core/GameDataManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/Prefs.h"

namespace dh {

DH_REGISTER_COMPONENT(ChestsManager);

// The most recent manager wins: each scene that counts chests brings its own.
ChestsManager* ChestsManager::I = nullptr;

namespace {

const GameData* Table() { return GameDataManager::I ? &GameDataManager::I->gameData : nullptr; }

// An index outside the list, negative ones included, gives a default value, which is 0 for the
// counts and rewards.
template <class T> T At(const std::vector<T>& values, int index)
{
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : T{};
}

} // namespace

void ChestsManager::Awake() { I = this; }

void ChestsManager::OnDestroy()
{
    // A newer manager may already have taken over `I`, and destroying the old one must not clear
    // it.
    if (I == this) I = nullptr;
}

// Level 2, section 3, chest 0 gives "ChestLevelDestroyed2_3_0". The underscores keep level 1,
// section 12 apart from level 11, section 2. Changing the format would orphan flags already saved.
std::string ChestsManager::ChestKey(int32_t levelID, int32_t sectionID, int32_t chestID)
{
    return "ChestLevelDestroyed" + std::to_string(levelID) + "_" + std::to_string(sectionID) + "_" +
           std::to_string(chestID);
}

int32_t ChestsManager::GetSectionTotalChests(int32_t levelID, int32_t sectionID)
{
    const GameData* table = Table();
    return table ? At(table->chestsCountPerLevel, GameData::SectionIndex(levelID, sectionID)) : 0;
}

int32_t ChestsManager::GetLevelTotalChests(int32_t levelID)
{
    int32_t total = 0;
    // Sections count from 1, while chests within a section count from 0.
    for (int s = 1; s <= GameData::sectionsPerLevel; ++s) total += GetSectionTotalChests(levelID, s);
    return total;
}

int32_t ChestsManager::GetSectionCollectedChests(int32_t levelID, int32_t sectionID)
{
    int32_t collected = 0;
    int32_t count = GetSectionTotalChests(levelID, sectionID);
    for (int32_t n = 0; n < count; ++n) {
        // Only numbers below the section's total are looked up, so a flag saved for a higher
        // chestID is not counted.
        if (Prefs::Current().GetBool(ChestKey(levelID, sectionID, n))) ++collected;
    }
    return collected;
}

int32_t ChestsManager::GetLevelCollectedChests(int32_t levelID)
{
    int32_t collected = 0;
    for (int s = 1; s <= GameData::sectionsPerLevel; ++s) collected += GetSectionCollectedChests(levelID, s);
    return collected;
}

void ChestsManager::ResetLevelCollectedChests(int32_t levelID)
{
    for (int s = 1; s <= GameData::sectionsPerLevel; ++s) {
        int32_t count = GetSectionTotalChests(levelID, s);
        // Writes false for each chest the table lists, so their markers stay when the section next
        // loads.
        for (int32_t n = 0; n < count; ++n) Prefs::Current().SetBool(ChestKey(levelID, s, n), false);
    }
}

// Takes a direct index into the reward list, not a level and section pair.
int32_t ChestsManager::GetLevelReward(int32_t index)
{
    const GameData* table = Table();
    return table ? At(table->chestRewardsPerLevel, index) : 0;
}

} // namespace dh
