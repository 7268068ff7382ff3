/*
 * Tests the static balance and achievement state against the in-memory store, looking at both the
 * values held and the keys written. The two loaders differ for absent keys: the balance keeps what
 * it holds, while statistics fall back to zero. The last test pins the printed records line by
 * line.
 */
#include "CoreFixture.h"

#include "core/Utilities.h"
#include "platform/log/Log.h"

using namespace dh;

namespace {

class BalanceAndStatisticsTest : public CoreFixture {};

TEST_F(BalanceAndStatisticsTest, EveryChangeSavesBothBalancesAndRecolours)
{
    BalanceManager::gems = 3;
    BalanceManager::AddGems(5);
    EXPECT_EQ(prefs.GetInt("gems"), 8);
    // Coins were not touched, yet they are saved along with the gems. The default of -1 tells a
    // stored 0 from a missing key.
    EXPECT_EQ(prefs.GetInt("coins", -1), 0);

    int recoloured = 0;
    BalanceManager::onBalanceChanged = [&recoloured] { ++recoloured; };
    BalanceManager::AddCoins(20);
    EXPECT_TRUE(BalanceManager::IsEnoughCoins(20));
    EXPECT_FALSE(BalanceManager::IsEnoughCoins(30));
    // Spending does not check the balance: 20 - 30 leaves -10, and that is saved too.
    // IsEnoughCoins is the separate question to ask beforehand.
    BalanceManager::SpendCoins(30);
    BalanceManager::SpendGems(2);
    EXPECT_EQ(BalanceManager::coins, -10);
    EXPECT_EQ(prefs.GetInt("coins"), -10);
    EXPECT_EQ(prefs.GetInt("gems"), 6);
    // One call each for AddCoins, SpendCoins and SpendGems; the earlier AddGems ran before the
    // hook was set.
    EXPECT_EQ(recoloured, 3);
}

TEST_F(BalanceAndStatisticsTest, LoadKeepsTheBalanceForAbsentKeys)
{
    BalanceManager::coins = 7;
    prefs.SetInt("gems", 4);
    BalanceManager::LoadBalance();
    EXPECT_EQ(BalanceManager::coins, 7);
    EXPECT_EQ(BalanceManager::gems, 4);
}

TEST_F(BalanceAndStatisticsTest, StatisticsAccumulateAndKeepTheBestSpeed)
{
    prefs.SetIntArray("achievement_totalKilledZombies", {1, 2});
    AchievementsManager::LoadAchievments();
    AchievementsManager::SetTotalKilledZombies({3, 1, 4, 1});
    // Counts add up by position. The stored {1, 2} grows to four entries and becomes {4, 3, 4, 1},
    // then {5, 3, 4, 1}; the fifth entry, 9, is dropped.
    AchievementsManager::SetTotalKilledZombies({1, 0, 0, 0, 9});
    AchievementsManager::AddToTotalDistance(100.5f);
    AchievementsManager::AddToTotalDistance(50.0f);
    AchievementsManager::SetMaxAvgSpeed(12.0f);
    AchievementsManager::SetMaxAvgSpeed(9.0f);
    EXPECT_EQ(prefs.GetIntArray("achievement_totalKilledZombies"), (std::vector<int>{5, 3, 4, 1}));
    EXPECT_EQ(AchievementsManager::GetTotalKilledZombies(2), 4);
    EXPECT_EQ(prefs.GetFloat("achievement_totalDistance"), 150.5f);
    EXPECT_EQ(prefs.GetFloat("achievement_maxAvgSpeed"), 12.0f);

    prefs.DeleteAll();
    // Loading from an empty store must clear the totals left in the statics by the calls above.
    AchievementsManager::LoadAchievments();
    EXPECT_EQ(AchievementsManager::totalKilledZombies, std::vector<int32_t>(4, 0));
    EXPECT_EQ(AchievementsManager::maxAvgSpeed, 0.0f);
}

TEST_F(BalanceAndStatisticsTest, AchievementsAndEventsPrintFramedRecords)
{
    AchievementsManager::totalDistance = 1520.25f;
    AchievementsManager::maxAvgSpeed = 14.0f;
    AchievementsManager::totalKilledZombies = {12, 3, 1, 0};
    LogCapture log;
    AchievementsManager::PrintAchievements();
    Utilities::PrintEventData("tutorial_event", {{"tutorial_event_tutorial_finished", Utilities::ToText(true)}});
    // The comparison covers order and count as well, so a changed frame, an extra line or another
    // number format fails it.
    const std::vector<std::string> expected{
        "-----------------------------", "Achievements: ", "Total distance - 1520.25m", "Max average speed - 14mph",
        "Total killed Small zombies - 12", "Total killed Big zombies - 3", "Total killed Large zombies - 1",
        "Total killed Boss zombies - 0", "-----------------------------",
        "-----------------------------", "tutorial_event:", "tutorial_event_tutorial_finished - True",
        "-----------------------------",
    };
    EXPECT_EQ(log.Lines(), expected);
}

} // namespace
