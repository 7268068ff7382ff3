// A player past the tutorial buys an upgrade in the garage, plays the current section
// through the loading screen and comes back to the menu after the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

TEST(MenuTest, AnUpgradeBoughtInTheGarageIsSavedAndPlayLeadsToTheRunAndBack)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string store = data + "/prefs.sqlite";
    std::filesystem::create_directories(data);
    SavedStore(store).Put("showTutorial", "int", "0");
    SavedStore(store).Put("coins", "int", "2000");

    // From the splash into the garage: open the fuel card, buy one level, close the card.
    const std::string buy = dir.Write("buy.txt",
                                        "5.0 tap Upgrade_Fuel\n6.0 tap buyButton\n7.0 tap closeButton\n8.0 quit\n");
    const test::RunResult shop = RunDeadhills({"--headless", "--data-dir", data, "--seconds", "10", "--script", buy});
    ASSERT_EQ(shop.exitCode, 0) << shop.err;
    std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["coins"], "1950") << shop.err;
    EXPECT_EQ(saved["car0"], "[0,0,0,0,1,0,0,0]");

    // Play: the loading screen, the section, its results, and the way back to the menu.
    const std::string report = dir.File("report.json");
    const std::string play = dir.Write("play.txt", "5.0 tap playBtn\n");
    const test::RunResult run = RunDeadhills({"--headless", "--data-dir", data, "--seed", "7", "--autopilot", "--seconds", "140",
                                              "--script", play, "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
    ASSERT_GE(result["runs"].size(), 1u) << run.err;
    EXPECT_EQ(result["runs"][0]["scene"], "lvl_1_1");
    EXPECT_NE(result["runs"][0]["end"], nullptr);
    EXPECT_EQ(result["scene"], "menu") << run.err;
    const std::string log = test::ReadWholeFile(data + "/deadhills.log");
    const size_t toGame = log.find("loading screen: loading 'lvl_1_1'");
    ASSERT_NE(toGame, std::string::npos) << log;
    EXPECT_NE(log.find("loading screen: loading 'menu'", toGame), std::string::npos) << log;
}

} // namespace
} // namespace dh
