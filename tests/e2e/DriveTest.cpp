/*
 * Plays lvl_1_1 in a headless game process and judges the drive by its JSON report and the store
 * it leaves. SetUp saves a player who is past the tutorial, a test may add a car or a script, and
 * Drive runs the game with a fixed seed and returns the parsed report. The cases cover a finish
 * with an upgraded car, a stall, gas held from time zero and the stock car on the first hills.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

// A player past the tutorial driving lvl_1_1 headless, with the report of the run.
class DriveTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string data = dir.File("data");
    std::string report = dir.File("report.json");
    std::string store = data + "/prefs.sqlite";

    void SetUp() override
    {
        std::filesystem::create_directories(data);
        // The unnamed store object is gone at the end of the statement, before the game opens the
        // file.
        SavedStore(store).Put("showTutorial", "int", "0");
    }

    nlohmann::json Drive(std::vector<std::string> extra)
    {
        std::vector<std::string> args{"--headless", "--scene", "lvl_1_1", "--seed", "7", "--data-dir", data,
                                      "--report", report};
        args.insert(args.end(), extra.begin(), extra.end());
        const test::RunResult run = RunDeadhills(args);
        // An ASSERT can't be used in a function that returns a value, so a failed exit is noted
        // and the report is still parsed.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(test::ReadWholeFile(report));
    }

    std::string Script(const std::string& text) const
    {
        const std::string path = dir.File("script.txt");
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(DriveTest, AFullyUpgradedCarFinishesTheFirstSectionOnAutopilot)
{
    SavedStore(store).Put("car0", "int[]", "[8,3,3,3,8,3,6,6]");
    nlohmann::json result = Drive({"--autopilot", "--seconds", "600"});
    // The autopilot goes on from the results, so later runs may follow the first.
    ASSERT_GE(result["runs"].size(), 1u);
    EXPECT_EQ(result["runs"][0]["scene"], "lvl_1_1");
    EXPECT_EQ(result["runs"][0]["end"], "finished");
    EXPECT_GT(result["balances"]["coins"].get<int>(), 0);
    // The store is read after Drive returns, when the game process has ended and its progress is
    // saved.
    auto saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["level_1_2unlocked"], "1");
}

TEST_F(DriveTest, LettingGoOfTheGasEndsInAStall)
{
    // The gas is held for two seconds, from 0.5 to 2.5. The remaining 22.5 s leave the car time to
    // roll out and the run to be declared lost.
    nlohmann::json result = Drive({"--seconds", "25", "--script", Script("0.5 press gas\n2.5 release gas\n")});
    ASSERT_EQ(result["runs"].size(), 1u);
    EXPECT_EQ(result["runs"][0]["end"], "lost");
    EXPECT_EQ(SavedStore::ReadAll(store)["sectionFinishedEvent_NOA"], "1");
}

TEST_F(DriveTest, AScriptLineAtZeroSecondsIsPlayed)
{
    // The script never releases the gas, so the car drives for as long as the run lasts.
    nlohmann::json result = Drive({"--seconds", "8", "--script", Script("0 press gas\n")});
    ASSERT_EQ(result["runs"].size(), 1u);
    EXPECT_GT(result["runs"][0]["distance"].get<float>(), 20.0f) << "the gas held from the first frame drives the car";
}

TEST_F(DriveTest, TheStockCarGetsOverTheFirstHills)
{
    nlohmann::json result = Drive({"--autopilot", "--seconds", "120"});
    ASSERT_GE(result["runs"].size(), 1u);
    // The limit is about 83.3 in the report's distance units. The car has to pass it, but need not
    // finish.
    EXPECT_GT(result["runs"][0]["distance"].get<float>(), 250.0f / 3.0f);
}

} // namespace
} // namespace dh
