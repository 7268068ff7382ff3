/*
 * Plants a finished save with four cars at stage 4, section 3, lets the game run on it for 12
 * seconds and reads back the store it leaves. The game must have moved the player to stage 5,
 * section 1 with car 4, while keeping the old cars' upgrades.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

TEST(SavedProgressTest, FinishedOlderSaveContinuesWithTheFirstNewCar)
{
    test::TempDir dir;
    const std::string store = dir.File("prefs.sqlite");
    {
        // The inner block closes this connection before the game opens the same file.
        SavedStore old(store);
        old.Put("showTutorial", "int", "0");
        old.Put("isGameFinished", "int", "1");
        for (int car = 0; car < 4; ++car) old.Put("car" + std::to_string(car), "int[]", "[8,3,3,3,8,3,6,6]");
        old.Put("unlockedCars", "bool[]", "[true,true,true,true]");
        old.Put("actualStageId", "int", "4");
        old.Put("actualSectionId", "int", "3");
        old.Put("actualCarIndex", "int", "3");
    }

    const test::RunResult run = RunDeadhills({"--headless", "--seconds", "12", "--data-dir", dir.path});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Indexing the map with a missing key yields an empty string, so each comparison below also
    // fails when the key was not written.
    std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["actualStageId"], "5");
    EXPECT_EQ(saved["actualSectionId"], "1");
    EXPECT_EQ(saved["actualCarIndex"], "4");
    EXPECT_EQ(saved["isGameFinished"], "0");
    // The save held four flags. They stay true, car 4 is added as the fifth, and the list is
    // filled up to twelve with false.
    EXPECT_EQ(saved["unlockedCars"], "[true,true,true,true,true,false,false,false,false,false,false,false]");
    EXPECT_EQ(saved["level5unlocked"], "1");
    EXPECT_EQ(saved["level_5_1unlocked"], "1");
    EXPECT_EQ(saved["car0"], "[8,3,3,3,8,3,6,6]");
    // Car 4 is unlocked and chosen but has no upgrade entry yet. The check uses count because
    // indexing would insert the key.
    EXPECT_EQ(saved.count("car4"), 0u);
}

} // namespace
} // namespace dh
