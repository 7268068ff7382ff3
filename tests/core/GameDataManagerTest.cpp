/*
 * Tests saved player progress: fuel, upgrades, unlocks, best results and the repairs made when a
 * save is loaded. Setters write through to the store, so tests check both the getters and the raw
 * keys. Tests of LoadGameData first leave the tutorial, fill the store with a certain save and
 * then load it. A second manager on the same store plays the part of a later start.
 */
#include "CoreFixture.h"

#include "platform/log/Log.h"

using namespace dh;

namespace {

using Upgrade = GameDataManager::CarUpgrade;

class GameDataManagerTest : public CoreFixture {
protected:
    // Built before SetUp installs the store, and not loaded; a test that needs saved values calls
    // LoadGameData itself.
    GameDataManager progress{AuthoredTable()};
};

TEST_F(GameDataManagerTest, CurrentFuelIsClampedToTheTank)
{
    EXPECT_EQ(progress.CurrentFuel(), 100);
    int notified = 0;
    GameDataManager::onCurrentFuelChanged = [&notified] { ++notified; };
    progress.SetCurrentFuel(-5);
    // The default of -1 shows that a 0 was really written.
    EXPECT_EQ(prefs.GetInt("CurrentFuel", -1), 0);
    progress.SetCurrentFuel(500);
    EXPECT_EQ(progress.CurrentFuel(), 100);
    progress.SetTankLevel(2);
    progress.SetCurrentFuel(500);
    EXPECT_EQ(progress.CurrentFuel(), 200);
    // One notice for each SetCurrentFuel call; changing the tank level sends none.
    EXPECT_EQ(notified, 3);
}

TEST_F(GameDataManagerTest, UpgradesClampToTheKindsTopAndNoneChangesNothing)
{
    progress.IncreaseCarUpdateLevel(2, Upgrade::Tire, 1);
    // 1 + 5 would be 6, but tires stop at 3. The kind's position in the saved array is 1.
    progress.IncreaseCarUpdateLevel(2, Upgrade::Tire, 5);
    EXPECT_EQ(progress.GetCarUpgradeLevel(2, Upgrade::Tire), 3);
    EXPECT_EQ(prefs.GetIntArray("car2"), (std::vector<int>{0, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(progress.CanUpgradeCar(2, Upgrade::Tire));
    EXPECT_TRUE(progress.CanUpgradeCar(2, Upgrade::Turbo));

    // The emptied store makes any write by None visible, while the total of 3 still comes from
    // memory.
    prefs.DeleteAll();
    progress.IncreaseCarUpdateLevel(2, Upgrade::None, 1);
    EXPECT_EQ(prefs.Count(), 0u);
    EXPECT_EQ(progress.GetTotalUpgrades(2), 3);
}

TEST_F(GameDataManagerTest, FullyUpgradedCarIsLogged)
{
    LogCapture log;
    EXPECT_FALSE(progress.IsFullyUpgraded(1));
    // These are the top levels of the eight kinds, adding up to 40. The earlier negative check
    // logs nothing, so just one line is expected.
    progress.SetUpgradeLevels(1, {8, 3, 3, 3, 8, 3, 6, 6});
    EXPECT_TRUE(progress.IsFullyUpgraded(1));
    EXPECT_EQ(progress.GetTotalUpgrades(1), 40);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Car fully loaded"});
}

TEST_F(GameDataManagerTest, SectionsAndLevelsUnlock)
{
    EXPECT_EQ(progress.UnlockedLevelsCount(), 1);
    EXPECT_FALSE(progress.IsSectionUnlocked(3, 2));
    prefs.SetBool("level_3_2unlocked", true);
    prefs.SetBool("level3unlocked", true);
    prefs.SetBool("level5unlocked", true);
    EXPECT_TRUE(progress.IsSectionUnlocked(3, 2));
    // Level 1 counts without a key, and levels 3 and 5 add two more; the gaps at 2 and 4 do not
    // stop the count.
    EXPECT_EQ(progress.UnlockedLevelsCount(), 3);
    // A finished game opens all the sections asked for here, although no keys exist for them.
    progress.FinishGame(true);
    EXPECT_TRUE(progress.IsSectionUnlocked(12, 3));
    EXPECT_TRUE(progress.IsSectionUnlocked(7, 1));
    EXPECT_EQ(prefs.GetInt("isGameFinished"), 1);
}

TEST_F(GameDataManagerTest, BestResultsSitInTriplesPerSection)
{
    progress.SetBestDistance(251.5f, 2, 3);
    progress.SetBestChestsHit(2, 2, 3);
    progress.SetMostZombiesHit(17, 2, 3);
    const std::vector<float> saved = prefs.GetFloatArray("bestResults");
    ASSERT_GE(saved.size(), 18u);
    // Level 2, section 3 starts at ((2 - 1) * 3 + (3 - 1)) * 3 = 15, followed by chests and
    // zombies.
    EXPECT_EQ(saved[15], 251.5f);
    EXPECT_EQ(saved[16], 2.0f);
    EXPECT_EQ(saved[17], 17.0f);
    EXPECT_EQ(progress.GetMostZombiesHit(2, 3), 17.0f);
    EXPECT_EQ(progress.LastFinishedLevel(), "1-1");
    progress.SetLastFinishedLevel("2-3");
    EXPECT_EQ(progress.LastFinishedLevel(), "2-3");
}

TEST_F(GameDataManagerTest, TutorialPhaseErasesTheWholeStore)
{
    prefs.SetInt("coins", 80);
    prefs.SetBool("showTutorial", true);
    GameDataManager::LoadTutorial();
    // Even the showTutorial key is gone. With the flag off, the second half shows the store left
    // alone.
    EXPECT_EQ(prefs.Count(), 0u);

    prefs.SetInt("coins", 80);
    prefs.SetBool("showTutorial", false);
    GameDataManager::LoadTutorial();
    EXPECT_FALSE(GameDataManager::ShowTutorial());
    EXPECT_EQ(prefs.GetInt("coins"), 80);
}

TEST_F(GameDataManagerTest, FreshStartUnlocksTheFirstSectionOnly)
{
    LeaveTutorial();
    progress.LoadGameData();
    EXPECT_EQ(progress.LevelID(), 1);
    EXPECT_EQ(progress.SectionID(), 1);
    EXPECT_EQ(progress.CarID(), 0);
    EXPECT_TRUE(progress.IsCarUnlocked(0));
    EXPECT_FALSE(progress.IsCarUnlocked(1));
    EXPECT_TRUE(prefs.GetBool("level1unlocked"));
    EXPECT_TRUE(prefs.GetBool("level_1_1unlocked"));
    EXPECT_FALSE(prefs.HasKey("level_1_2unlocked"));
    // Loading does not create an upgrade array for a car that has none; the finished-save test
    // depends on that absence.
    EXPECT_FALSE(prefs.HasKey("car0"));
    EXPECT_EQ(progress.bestResults.size(), 144u);
    EXPECT_EQ(progress.GetCurrentLevelFuelCost(), AuthoredTable().fuelCosts[0]);
}

TEST_F(GameDataManagerTest, LoadLowersLevelsAboveTheTopAndRepairsDamagedArrays)
{
    LeaveTutorial();
    // Each level is lowered to the top of its kind: 9 becomes 8, 4 becomes 3 and 99 becomes 6,
    // while levels within range stay.
    prefs.SetIntArray("car1", {9, 4, 1, 3, 8, 7, 6, 99});
    prefs.SetIntArray("car2", {2, 1});
    prefs.SetBoolArray("unlockedCars", {true, true});
    prefs.SetInt("actualStageId", 3);
    prefs.SetInt("actualSectionId", 2);
    progress.LoadGameData();
    EXPECT_EQ(prefs.GetIntArray("car1"), (std::vector<int>{8, 3, 1, 3, 8, 3, 6, 6}));
    EXPECT_EQ(progress.GetCarUpgradeLevel(2, Upgrade::Transmission), 0);
    EXPECT_EQ(prefs.GetIntArray("car2").size(), 8u);
    EXPECT_EQ(prefs.GetBoolArray("unlockedCars").size(), 12u);
    EXPECT_TRUE(progress.IsCarUnlocked(1));
    EXPECT_FALSE(progress.IsCarUnlocked(2));
    // The current section number is applied to each level up to the current one, so section 2 is
    // open in levels 1 to 3 and section 3 in none of them.
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(prefs.GetBool("level" + std::to_string(level) + "unlocked"));
        EXPECT_TRUE(prefs.GetBool("level_" + std::to_string(level) + "_2unlocked"));
        EXPECT_FALSE(prefs.HasKey("level_" + std::to_string(level) + "_3unlocked"));
    }
    EXPECT_FALSE(prefs.HasKey("level4unlocked"));
}

TEST_F(GameDataManagerTest, OldBestResultsAreConvertedOnceAndGrown)
{
    LeaveTutorial();
    std::vector<float> old(108);
    // Values start at 1, so an entry that was cleared cannot be mistaken for one that was kept.
    for (size_t i = 0; i < old.size(); ++i) old[i] = static_cast<float>(i + 1);
    prefs.SetFloatArray("bestResults", old);
    progress.LoadGameData();
    const std::vector<float> saved = prefs.GetFloatArray("bestResults");
    ASSERT_EQ(saved.size(), 144u);
    // The middle of each triple once held an average speed and now holds chests hit, so it is
    // zeroed; distance and zombies stay.
    for (size_t i = 0; i < 108; ++i) EXPECT_EQ(saved[i], i % 3 == 1 ? 0.0f : old[i]) << i;
    for (size_t i = 108; i < 144; ++i) EXPECT_EQ(saved[i], 0.0f) << i;
    EXPECT_TRUE(prefs.GetBool("averageSpeedConvertedToChestsHit"));

    // Already converted: a later start keeps the middle entries.
    std::vector<float> later(144, 5.0f);
    prefs.SetFloatArray("bestResults", later);
    GameDataManager again{AuthoredTable()};
    again.LoadGameData();
    EXPECT_EQ(again.GetBestChestsHit(1, 1), 5.0f);
}

TEST_F(GameDataManagerTest, ConversionIsSavedEvenWhenTheLengthAlreadyFits)
{
    LeaveTutorial();
    // No growth is needed at 144 entries, so the conversion has to trigger the save on its own.
    prefs.SetFloatArray("bestResults", std::vector<float>(144, 7.0f));
    progress.LoadGameData();
    EXPECT_EQ(prefs.GetFloatArray("bestResults")[1], 0.0f);
}

TEST_F(GameDataManagerTest, FinishedOldSaveMovesToTheFirstNewCar)
{
    LeaveTutorial();
    for (int car = 0; car < 4; ++car) prefs.SetIntArray("car" + std::to_string(car), {1, 1, 1, 1, 1, 1, 1, 1});
    // A finished game together with a missing "car4" marks a save from before the fifth car. It
    // moves from level 4, section 3 to level 5, section 1 with car 4, and is no longer finished.
    prefs.SetBool("isGameFinished", true);
    prefs.SetInt("actualStageId", 4);
    prefs.SetInt("actualSectionId", 3);
    prefs.SetInt("actualCarIndex", 3);
    prefs.SetBoolArray("unlockedCars", {true, true, true, true});
    progress.LoadGameData();
    EXPECT_EQ(progress.LevelID(), 5);
    EXPECT_EQ(progress.SectionID(), 1);
    EXPECT_EQ(progress.CarID(), 4);
    EXPECT_TRUE(progress.IsCarUnlocked(4));
    EXPECT_FALSE(progress.IsCarUnlocked(5));
    EXPECT_FALSE(progress.GameFinished());
    EXPECT_TRUE(progress.hasNewCarFromUpdate);
    EXPECT_EQ(prefs.GetInt("isGameFinished"), 0);
    EXPECT_TRUE(prefs.GetBool("level5unlocked"));
    EXPECT_TRUE(prefs.GetBool("level_5_1unlocked"));
    EXPECT_FALSE(prefs.HasKey("level_5_2unlocked"));
    EXPECT_FALSE(prefs.HasKey("car4"));

    // "car4" is still absent, but the game is no longer finished: nothing moves.
    GameDataManager later{AuthoredTable()};
    later.LoadGameData();
    EXPECT_EQ(later.LevelID(), 5);
    EXPECT_EQ(later.CarID(), 4);
    EXPECT_FALSE(later.hasNewCarFromUpdate);
}

TEST_F(GameDataManagerTest, DroppedCurrentCarClearsThePendingDrop)
{
    LeaveTutorial();
    int cleared = 0;
    GameDataManager::onCurrentCarAlreadyDropped = [&cleared] { ++cleared; };
    progress.LoadGameData();
    EXPECT_EQ(cleared, 0);
    prefs.SetInt("actualCarIndex", 2);
    // The key carries the car's id, and it matters only because car 2 is also the current car.
    prefs.SetBool("DroppedCar2", true);
    progress.LoadGameData();
    EXPECT_EQ(cleared, 1);
}

TEST_F(GameDataManagerTest, ResetKeepsUnlockKeysAndOtherSubsystems)
{
    LeaveTutorial();
    progress.SetActualLevelID(4);
    progress.SetActualSectionID(2);
    progress.SetCarID(3);
    progress.UnlockCar(3);
    progress.FinishGame(true);
    progress.IncreaseCarUpdateLevel(3, Upgrade::Engine, 2);
    progress.SetBestDistance(100, 1, 1);
    // Set by hand to show that a reset leaves unlock keys and the coins of another subsystem in
    // place.
    prefs.SetBool("level_4_2unlocked", true);
    prefs.SetInt("coins", 30);
    progress.ResetGameData();
    EXPECT_EQ(progress.LevelID(), 1);
    EXPECT_EQ(progress.SectionID(), 1);
    EXPECT_EQ(progress.CarID(), 0);
    EXPECT_FALSE(progress.GameFinished());
    EXPECT_FALSE(progress.IsCarUnlocked(3));
    EXPECT_TRUE(progress.IsCarUnlocked(0));
    EXPECT_EQ(prefs.GetIntArray("car3"), std::vector<int>(8, 0));
    // Car 11 was never upgraded here, so its zeros show that the reset writes arrays beyond the
    // cars in use.
    EXPECT_EQ(prefs.GetIntArray("car11"), std::vector<int>(8, 0));
    EXPECT_EQ(progress.GetBestDistance(1, 1), 0.0f);
    EXPECT_TRUE(prefs.GetBool("level_4_2unlocked"));
    EXPECT_EQ(prefs.GetInt("coins"), 30);
}

} // namespace
