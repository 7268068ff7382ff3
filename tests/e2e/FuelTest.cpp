// The tank between runs, as a player meets it: refilled by the time the game was closed,
// spent by a run, refused at Play when empty, refilled by the clock, and filled by the
// notification that says it is full.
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

struct Player {
    test::TempDir dir;
    std::string data = dir.File("data");
    std::string store = data + "/prefs.sqlite";

    explicit Player(int fuel)
    {
        std::filesystem::create_directories(data);
        SavedStore saved(store);
        saved.Put("showTutorial", "int", "0");
        saved.Put("FuelOnboardingCompleted", "int", "1");
        // The quest guide would hold the garage after the first run's kills.
        saved.Put("QuestsMenuOnboardingFinished", "int", "1");
        saved.Put("CurrentFuel", "int", std::to_string(fuel));
    }
    std::string Script(const std::string& lines) const
    {
        const std::string path = dir.File("script.txt");
        std::ofstream(path) << lines;
        return path;
    }
    std::map<std::string, std::string> Saved() const { return SavedStore::ReadAll(store); }
    std::string Log() const { return test::ReadWholeFile(data + "/deadhills.log"); }
};

TEST(FuelTest, ThreeHoursAwayRefillTheTankAndTheFullTankNotificationOpensTheGameWithAFullTank)
{
    Player player(4);
    SavedStore(player.store).Put("TankLevel", "int", "1");
    SavedStore(player.store).Put("LastRegularFuelRewardDateTime", "string", "01/02/27 9:00:00");
    const test::RunResult start = RunDeadhills({"--headless", "--data-dir", player.data, "--now", "2027-01-02 12:00:00", "--seconds", "8"});
    ASSERT_EQ(start.exitCode, 0) << start.err;
    std::map<std::string, std::string> saved = player.Saved();
    // 3 hours and the seconds of the start: 36 whole steps, counted on from 12:00:00.
    EXPECT_EQ(saved["CurrentFuel"], "40") << start.err;
    EXPECT_EQ(saved["LastRegularFuelRewardDateTime"], "01/02/27 12:00:00");

    const nlohmann::json pending = nlohmann::json::parse(test::ReadWholeFile(player.data + "/notifications.json"));
    int fuelId = -1;
    for (const nlohmann::json& n : pending["notifications"]) {
        if (n["intent"] == "fuel") {
            fuelId = n["id"];
            // 110 units to go at one every five minutes from 12:00:00, and ten seconds more.
            EXPECT_EQ(n["fireTime"], "01/02/2027 21:10:10");
            EXPECT_EQ(n["channel"], "fuelFullNotifChannel");
        }
    }
    ASSERT_NE(fuelId, -1) << pending.dump();
    EXPECT_EQ(std::to_string(fuelId), saved["FuelFullLastNotifID"]);

    const test::RunResult opened = RunDeadhills({"--headless", "--data-dir", player.data, "--now", "2027-01-02 13:00:00", "--seconds", "2",
                                                 "--opened-from-notification", std::to_string(fuelId)});
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    EXPECT_EQ(player.Saved()["CurrentFuel"], "150");
    EXPECT_NE(player.Log().find("Fuel noti clicked"), std::string::npos);
}

TEST(FuelTest, ARunEmptiesTheTankPlayThenOpensTheFuelWindowAndTheClockRefillsIt)
{
    Player player(5);
    const std::string script = player.Script(
        "6 tap playBtn\n"          // the run costs the whole tank
        "100 tap playBtn\n"        // back in the garage: nothing left
        "102 clock +30m\n"
        "104 tap fuelWindowCloseBtn\n"
        "106 tap playBtn\n"
        "108 quit\n");
    const std::string report = player.dir.File("report.json");
    const test::RunResult run = RunDeadhills({"--headless", "--data-dir", player.data, "--seed", "7", "--autopilot", "--seconds", "120",
                                              "--now", "2027-01-02 12:00:00", "--script", script, "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = player.Log();
    const size_t refused = log.find("menu: not enough fuel to play (0 of 5)");
    ASSERT_NE(refused, std::string::npos) << log;
    const size_t firstRun = log.find("loading screen: loading 'lvl_1_1'");
    EXPECT_LT(firstRun, refused);
    // Thirty minutes give six units: enough for the second run, which leaves one.
    const size_t secondRun = log.find("loading screen: loading 'lvl_1_1'", refused);
    EXPECT_NE(secondRun, std::string::npos) << log;
    EXPECT_EQ(log.find("loading screen: loading 'lvl_1_1'", firstRun + 1), secondRun) << "no run started from the refused tap";
    EXPECT_EQ(player.Saved()["CurrentFuel"], "1");
    const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
    ASSERT_GE(result["runs"].size(), 1u);
    EXPECT_NE(result["runs"][0]["end"], nullptr) << "the cost stays spent whatever the end";
}

} // namespace
} // namespace dh
