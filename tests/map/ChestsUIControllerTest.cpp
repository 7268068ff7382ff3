/*
 * Drives the chest counters and the reward panels of the map through saved chest flags and the
 * chest counts in the game data. The tests write flags, call UpdateUI and read the panel's state,
 * which moves from Normal to Claim to Claimed. Opening the menu does a first update on its own, so
 * flags saved before it already count.
 */
#include "map/MapCardUIObject.h"
#include "map/MapChestPanel.h"
#include "map/MapFixture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "support/StoreCommits.h"

namespace dh {
namespace {

class ChestsUIControllerTest : public test::MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        SkipOnboarding();
    }
    // Levels count from 1 and cards from 0, so level 2 is card 1.
    MapChestPanel& Panel(int level) { return *Map().GetMapCardUIObject(level - 1)->mapChestPanel; }
    // Gives the counts to sections 1, 2, 3 in the order of the list. It writes through
    // GameDataManager::I, so the menu has to be open first.
    void SetSectionChests(int level, std::initializer_list<int> counts)
    {
        int section = 1;
        for (int count : counts) GameDataManager::I->gameData.chestsCountPerLevel.at(GameData::SectionIndex(level, section++)) = count;
    }
    // Level and section count from 1, but chest counts from 0: Find(2, 1, 1) marks the second
    // chest of section 2-1. The screen does not change until the next UpdateUI.
    static void Find(int level, int section, int chest) { Prefs::Current().SetBool(ChestsManager::ChestKey(level, section, chest), true); }
};

TEST_F(ChestsUIControllerTest, SectionCountersAndThePanelFollowTheChestsFound)
{
    OpenMenu();
    SetSectionChests(2, {2, 1, 1});
    Find(2, 1, 1);
    ChestsUIController::I->UpdateUI();
    MapCardUIObject& card = *Map().GetMapCardUIObject(1);
    EXPECT_EQ(card.chestTexts[0]->text, "1/2 <sprite=0>");
    EXPECT_EQ(card.chestTexts[2]->text, "0/1 <sprite=0>");
    EXPECT_EQ(Panel(2).state(), MapChestPanel::State::Normal);
    EXPECT_EQ(Panel(2).progressText->text, "1/4 <sprite=0>");
    // GetLevelReward takes the level counted from 0, so 1 is level 2, the one under test.
    const std::string reward = std::to_string(ChestsManager::GetLevelReward(1)) + " <sprite=1>";
    EXPECT_EQ(Panel(2).rewardText->text, TextManager::REWARD + " " + reward);
    EXPECT_FALSE(Panel(2).claimButton->gameObject().activeSelf());

    // The three chests still open. With the one found above that makes 4 of 4, and the panel
    // offers the claim.
    for (auto [section, chest] : {std::pair{1, 0}, {2, 0}, {3, 0}}) Find(2, section, chest);
    ChestsUIController::I->UpdateUI();
    EXPECT_EQ(Panel(2).state(), MapChestPanel::State::Claim);
    EXPECT_TRUE(Panel(2).claimButton->gameObject().activeSelf());
    EXPECT_FALSE(Panel(2).normalAndClaimedGO->activeSelf());
    EXPECT_EQ(Panel(2).claimButtonText->text, TextManager::claim + " " + reward);

    // Another language rewrites the panels.
    const std::string english = Panel(1).rewardText->text;
    // No UpdateUI here: the language change alone has to reach the panels.
    Menu().RollLanguageRight();
    EXPECT_NE(Panel(1).rewardText->text, english);
    EXPECT_EQ(Panel(1).rewardText->text, TextManager::REWARD + " " + std::to_string(ChestsManager::GetLevelReward(0)) + " <sprite=1>");
}

TEST_F(ChestsUIControllerTest, ALevelWithoutChestsIsClaimableAtOnceAndPaysItsGemsOnce)
{
    OpenMenu();
    SetSectionChests(1, {0, 0, 0});
    ChestsUIController::I->UpdateUI();
    // Nothing to find counts as all found, so 0 of 0 is complete.
    EXPECT_EQ(Panel(1).state(), MapChestPanel::State::Claim);
    EXPECT_EQ(Panel(1).progressText->text, "0/0 <sprite=0>");

    const int gems = BalanceManager::gems;
    const int reward = ChestsManager::GetLevelReward(0);
    // With a reward of zero the balance checks below would hold even if nothing were paid.
    ASSERT_GT(reward, 0);
    Tap("mapBtn");
    runner.StepSeconds(0.6f);
    // Gems and claimed flag have to be stored in one commit, so that a saved state never holds one
    // without the other.
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("ChestClaim_1"); }), 1);
    EXPECT_EQ(BalanceManager::gems, gems + reward);
    EXPECT_EQ(Menu().gemText->text, MenuController::FormatAmount(gems + reward) + " <sprite=1>");
    EXPECT_TRUE(prefs.GetBool(MapChestPanel::ClaimedKey(0)));
    EXPECT_EQ(Panel(1).state(), MapChestPanel::State::Claimed);
    EXPECT_EQ(Panel(1).progressText->text, "0/0 <sprite=1>");
    EXPECT_EQ(Panel(1).rewardText->text, TextManager::CLAIMED);
    EXPECT_EQ(Panel(1).background->GetSprite()->name, ChestsUIController::I->chestsPanelGreyscale);
    EXPECT_FALSE(Panel(1).claimButton->gameObject().activeSelf());

    // The button is hidden by now, so Collect is called directly. The flag must stop a second
    // payment, and the update after it must not offer the claim again.
    Panel(1).Collect();
    ChestsUIController::I->UpdateUI();
    EXPECT_EQ(BalanceManager::gems, gems + reward);
    EXPECT_EQ(Panel(1).state(), MapChestPanel::State::Claimed);
}

TEST_F(ChestsUIControllerTest, AClaimedLevelThatFallsShortCountsAgainAndKeepsItsClaim)
{
    // Level 3 is saved as claimed with a single chest found, as if its chest count had grown
    // since. The update then clears the chest flags and keeps the claim, so the level is counted
    // afresh.
    prefs.SetBool(MapChestPanel::ClaimedKey(2), true);
    Find(3, 1, 0);
    OpenMenu();
    EXPECT_EQ(Panel(3).state(), MapChestPanel::State::Normal);
    EXPECT_FALSE(prefs.GetBool(ChestsManager::ChestKey(3, 1, 0)));
    EXPECT_TRUE(prefs.GetBool(MapChestPanel::ClaimedKey(2)));
    // The same state again while the menu is open, to show that a plain UpdateUI clears the flag
    // as well.
    Find(3, 1, 0);
    ChestsUIController::I->UpdateUI();
    EXPECT_FALSE(prefs.GetBool(ChestsManager::ChestKey(3, 1, 0)));
    EXPECT_EQ(Panel(3).state(), MapChestPanel::State::Normal);
}

} // namespace
} // namespace dh
