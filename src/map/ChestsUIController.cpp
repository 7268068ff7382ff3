/*
 * Turns the chest counts kept by ChestsManager into the texts on the map cards and in the garage.
 * UpdateUI walks the cards, fills the three section counters, sums them for the level and picks
 * the state of the card's chest panel. It needs the counters made by AddChestTexts, so the map
 * calls it after that step. UpdateGarageText covers the current section alone and runs at start
 * and after a checkpoint is picked.
 */
#include "map/ChestsUIController.h"

#include "core/GameDataManager.h"
#include "localization/TextManager.h"
#include "map/MapCardUIObject.h"
#include "map/MapChestPanel.h"
#include "map/MapController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/Text.h"
#include "run/obstacles/ChestsManager.h"

namespace dh {

DH_REGISTER_COMPONENT(ChestsUIController);

ChestsUIController* ChestsUIController::I = nullptr;

void ChestsUIController::ReadProperties(PropertyReader& reader)
{
    reader.Read("chestsPanelNormal", chestsPanelNormal);
    reader.Read("chestsPanelGreyscale", chestsPanelGreyscale);
    reader.Read("brownNormalColor", brownNormalColor);
    reader.Read("claimedProgressColor", claimedProgressColor);
    reader.Read("claimedRewardColor", claimedRewardColor);
    reader.Ref("garageChestText", garageChestText);
}

void ChestsUIController::Awake() { I = this; }

void ChestsUIController::Start() { UpdateGarageText(); }

void ChestsUIController::OnDestroy()
{
    if (I == this) I = nullptr;
}

std::string ChestsUIController::CountText(int collected, int total)
{
    return std::to_string(collected) + "/" + std::to_string(total) + std::string(TextManager::coinTMP);
}

void ChestsUIController::UpdateUI()
{
    if (!MapController::I) return;
    const std::vector<MapCardUIObject*>& cards = MapController::I->mapCardUIObjects;
    for (size_t index = 0; index < cards.size(); ++index) {
        MapCardUIObject* card = cards[index];
        if (!card) continue;
        // The level comes from the card's place in the list and not from its levelID, so the list
        // must be in level order with a null entry holding its place.
        const int level = static_cast<int>(index) + 1;
        int collected = 0, total = 0;
        for (int section = 1; section <= 3; ++section) {
            const int c = ChestsManager::GetSectionCollectedChests(level, section);
            const int t = ChestsManager::GetSectionTotalChests(level, section);
            card->SetLevelChestText(section - 1, CountText(c, t));
            collected += c;
            total += t;
        }
        MapChestPanel* panel = card->mapChestPanel;
        if (!panel) continue;
        const bool claimed = panel->Claimed();
        // Claimed wins over a full count, so a paid level is not offered again. Unclaimed, 3 of 3
        // gives Claim and 2 of 3 gives Normal.
        auto state = claimed ? MapChestPanel::State::Claimed : collected == total ? MapChestPanel::State::Claim : MapChestPanel::State::Normal;
        // A claimed level whose chests no longer add up starts counting again; the reward
        // stays claimed.
        if (claimed && collected != total) {
            // The claimed flag is left alone, so once the chests are all found again the panel
            // goes straight to Claimed.
            ChestsManager::ResetLevelCollectedChests(level);
            state = MapChestPanel::State::Normal;
        }
        // Rewards are indexed from 0: level 2 reads reward 1.
        const std::string reward = std::to_string(ChestsManager::GetLevelReward(level - 1)) + std::string(TextManager::gemTMP);
        const std::string rewardLine = state == MapChestPanel::State::Claimed ? TextManager::CLAIMED : TextManager::REWARD + " " + reward;
        panel->UpdateUI(state, rewardLine, std::to_string(collected) + "/" + std::to_string(total), TextManager::claim + " " + reward);
    }
}

void ChestsUIController::UpdateGarageText()
{
    if (!garageChestText) return;
    const GameDataManager& progress = *GameDataManager::I;
    garageChestText->text = CountText(ChestsManager::GetSectionCollectedChests(progress.LevelID(), progress.SectionID()),
                                      ChestsManager::GetSectionTotalChests(progress.LevelID(), progress.SectionID()));
}

} // namespace dh
