/*
 * Each test seeds a preferences database by hand, runs the headless game once on the folder that
 * holds it, and reads the rows back to see what the game made of them. The seeding store must be
 * closed before the run, and the exit code is asserted first because the later checks mean nothing
 * after a failed run. The second test also taps through a script and reads the JSON report and the
 * error output.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <nlohmann/json.hpp>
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
        // The enclosing block destroys this writer, closing its connection, before the game opens
        // the same file.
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

    std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["actualStageId"], "5");
    EXPECT_EQ(saved["actualSectionId"], "1");
    EXPECT_EQ(saved["actualCarIndex"], "4");
    EXPECT_EQ(saved["isGameFinished"], "0");
    // Four stored flags come back as twelve: the first four kept, the fifth set for car index 4,
    // the rest false.
    EXPECT_EQ(saved["unlockedCars"], "[true,true,true,true,true,false,false,false,false,false,false,false]");
    EXPECT_EQ(saved["level5unlocked"], "1");
    EXPECT_EQ(saved["level_5_1unlocked"], "1");
    EXPECT_EQ(saved["car0"], "[8,3,3,3,8,3,6,6]");
    // Uses count because operator[] would insert an empty entry for a missing key.
    EXPECT_EQ(saved.count("car4"), 0u);
}

// A save edited to a level that does not exist opens on the furthest unlocked section,
// which the play button then starts: no blank screen, no lost coins.
TEST(SavedProgressTest, ALevelThatDoesNotExistPlaysTheFurthestUnlockedSection)
{
    test::TempDir dir;
    const std::string store = dir.File("prefs.sqlite");
    {
        SavedStore edited(store);
        edited.PutCar(1, "[2,1,0,0,0,0,0,0]");
        edited.Put("actualStageId", "int", "999");
        edited.Put("actualSectionId", "int", "-5");
        // Must follow PutCar, which writes 1 under this same key; the later row replaces it.
        edited.Put("actualCarIndex", "int", "40");
        edited.Put("level2unlocked", "int", "1");
        edited.Put("level_2_1unlocked", "int", "1");
        edited.Put("level_2_2unlocked", "int", "1");
        edited.Put("unlockedCars", "bool[]", "[true,true]");
        edited.Put("coins", "int", "870");
        edited.Put("QuestsMenuOnboardingFinished", "int", "1");
    }
    const std::string report = dir.File("report.json");
    const std::string play = dir.Write("play.txt", "6 tap playBtn\n12 quit\n");
    const test::RunResult run =
        RunDeadhills({"--headless", "--seconds", "14", "--data-dir", dir.path, "--script", play, "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
    // Stops here if no run was recorded, since indexing a const JSON array past its end is
    // undefined.
    ASSERT_EQ(result["runs"].size(), 1u) << run.err;
    EXPECT_EQ(result["runs"][0]["scene"], "lvl_2_2");
    EXPECT_EQ(run.err.find("is not registered"), std::string::npos) << run.err;
    const std::string line = "saved progress: level 999 section -5 does not exist";
    ASSERT_NE(run.err.find(line), std::string::npos) << run.err;
    // Searches again from one character past the first hit, which the assertion above guarantees
    // exists; npos + 1 would wrap to 0.
    EXPECT_EQ(run.err.find(line, run.err.find(line) + 1), std::string::npos) << "one line, once";

    std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["actualStageId"], "2");
    // Index 40 becomes 1, the last of the two unlocked cars.
    EXPECT_EQ(saved["actualCarIndex"], "1");
    EXPECT_EQ(saved["car1"], "[2,1,0,0,0,0,0,0]");
}

} // namespace
} // namespace dh
