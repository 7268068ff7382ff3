// A fresh install as a new player meets it: the tutorial run, its results, the guided garage
// visit and Play into level 1, all through taps and keys. Quitting at any point before Play
// starts the whole tutorial again from an empty store, so each step is checked by quitting
// there and reading the store, and the next start begins from nothing again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"
#include "e2e/TestOutput.h"

namespace dh {
namespace {

struct Step {
    double at;
    std::string command;
};

// The whole first start; a screenshot after each step.
const Step kFirstStart[] = {
    {5.0, "press gas"},
    {15.0, "screenshot 1-turbo-hint.png"},
    {15.5, "press turbo"},
    {17.0, "release turbo"},
    {33.5, "screenshot 2-results.png"},
    {34.0, "tap garageButton"},
    {41.0, "screenshot 3-garage-picture.png"},
    {43.0, "tap tutorialGarageBtn"},
    {45.0, "screenshot 4-fuel-card.png"},
    {47.0, "tap Upgrade_Fuel"},
    {49.0, "screenshot 5-buy-button.png"},
    {50.0, "tap buyButton"},
    {52.0, "screenshot 6-play-button.png"},
    {54.0, "tap playBtn"},
    {61.0, "screenshot 7-level-1.png"},
};

struct Start {
    std::string log;
    std::map<std::string, std::string> store;
    nlohmann::json report;
};

class TutorialTest : public ::testing::Test {
protected:
    // Starts the game on the same data folder and plays the first start up to quitAt.
    Start PlayUntil(double quitAt, const std::string& shots = "")
    {
        std::string script;
        for (const Step& step : kFirstStart) {
            if (step.at >= quitAt) break;
            const bool shot = step.command.starts_with("screenshot ");
            if (shot && shots.empty()) continue;
            script += std::to_string(step.at) + " " +
                      (shot ? "screenshot " + shots + "/" + step.command.substr(11) : step.command) + "\n";
        }
        script += std::to_string(quitAt) + " quit\n";
        const std::string report = dir.File("report.json");
        const test::RunResult run = test::RunDeadhills({"--headless", "--data-dir", data, "--seed", "5", "--screen", "960x540",
                                                        "--seconds", std::to_string(quitAt + 5.0), "--script",
                                                        dir.Write("script.txt", script), "--report", report});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return {test::ReadWholeFile(data + "/deadhills.log"), test::SavedStore::ReadAll(data + "/prefs.sqlite"),
                nlohmann::json::parse(test::ReadWholeFile(report))};
    }

    // What the results paid, from the game's own line.
    static int Paid(const std::string& log)
    {
        const size_t at = log.find("results: paid ");
        return at == std::string::npos ? -1 : std::stoi(log.substr(at + 14));
    }

    static bool Says(const std::string& log, const std::string& line) { return log.find(line) != std::string::npos; }

    // The first Fuel step of car 0, as the tables price it.
    static int FirstFuelPrice()
    {
        const nlohmann::json table = nlohmann::json::parse(test::ReadWholeFile(std::string(DEADHILLS_BUILD_ASSETS) + "/data/GameData.json"));
        return table["basicFuelUpgradePrices"][0].get<int>() * table["carUpgradePricesMultipliers"][0].get<int>();
    }

    test::TempDir dir;
    const std::string data = dir.File("data");
    const int price = FirstFuelPrice();
    const int floor = std::max(50, price);
};

TEST_F(TutorialTest, AFreshInstallIsGuidedFromTheTutorialRunThroughTheGarageIntoLevelOne)
{
    // In the run: the turbo waits for its hint; nothing is saved as progress yet.
    Start run = PlayUntil(16.0);
    EXPECT_TRUE(Says(run.log, "loading screen: loading 'lvl_tutorial'")) << run.log;
    EXPECT_TRUE(Says(run.log, "tutorial: the turbo is shown")) << run.log;
    EXPECT_NE(run.store["showTutorial"], "0");
    EXPECT_EQ(run.store["car0"], "[0,0,0,0,0,0,0,0]");

    // Results paid, then the garage with the finished picture and the Fuel card bouncing.
    Start garage = PlayUntil(42.0);
    ASSERT_EQ(garage.report["runs"].size(), 1u) << garage.log;
    EXPECT_EQ(garage.report["runs"][0]["scene"], "lvl_tutorial");
    EXPECT_EQ(garage.report["runs"][0]["end"], "finished");
    EXPECT_EQ(garage.report["scene"], "menu");
    EXPECT_TRUE(Says(garage.log, "tutorial: the upgrade card bounces")) << garage.log;
    ASSERT_GT(Paid(garage.log), 0) << garage.log;
    EXPECT_EQ(garage.store["coins"], std::to_string(floor + Paid(garage.log)));
    EXPECT_NE(garage.store["showTutorial"], "0");

    // Bought, with Play bouncing; this start began from nothing again (the last one's
    // coins are not on top).
    Start bought = PlayUntil(53.0);
    EXPECT_TRUE(Says(bought.log, "tutorial: the buy button bounces")) << bought.log;
    EXPECT_TRUE(Says(bought.log, "tutorial: the play button bounces")) << bought.log;
    EXPECT_EQ(bought.store["coins"], std::to_string(floor + Paid(bought.log) - price));
    EXPECT_EQ(bought.store["car0"], "[0,0,0,0,1,0,0,0]");
    EXPECT_NE(bought.store["showTutorial"], "0");

    // Play ends the tutorial and starts the first real section; the Fuel level bought
    // before quitting is gone, this start's own purchase is the only one.
    const std::string shots = test::OutputFolder("TutorialTest");
    Start played = PlayUntil(63.0, shots);
    EXPECT_EQ(played.store["showTutorial"], "0");
    EXPECT_EQ(played.store["car0"], "[0,0,0,0,1,0,0,0]");
    EXPECT_EQ(played.store["coins"], std::to_string(floor + Paid(played.log) - price));
    ASSERT_EQ(played.report["runs"].size(), 2u) << played.log;
    EXPECT_EQ(played.report["runs"][1]["scene"], "lvl_1_1");
    EXPECT_EQ(played.report["scene"], "lvl_1_1");
    for (const Step& step : kFirstStart) {
        if (!step.command.starts_with("screenshot ")) continue;
        const std::filesystem::path shot = std::filesystem::path(shots) / step.command.substr(11);
        ASSERT_TRUE(std::filesystem::exists(shot)) << shot;
        EXPECT_GT(std::filesystem::file_size(shot), 30'000u) << shot << " looks empty";
    }
}

} // namespace
} // namespace dh
