// Levels 1 and 2 from a fresh install, played the way a new player plays them: the tutorial,
// then run after run from lvl_1_1 on, failing, buying upgrades in the garage between runs,
// collecting quests, moving on along the map, getting car 1 and driving it through level 2.
// Every menu step is a tap; the autopilot drives. Each start of the game is one sitting: the
// splash, the garage, one run, back to the garage. A picture of each step is kept in the
// test's output folder.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"
#include "e2e/TestOutput.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

// The garage cards in the order of a car's upgrade levels, and the price table of each.
const std::vector<std::string> kinds{"Turbo", "Tire", "Armor", "Weapon", "Fuel", "Weight", "Engine", "Transmission"};
const std::vector<std::string> priceTables{"basicTurboUpgradePrices",  "basicWheelUpgradePrices",  "basicArmorgradePrices",
                                           "basicWeaponUpgradePrices", "basicFuelUpgradePrices",   "basicWeightUpgradePrices",
                                           "basicEngineUpgradePrices", "basicTransmissionUpgradePrices"};
// Which card a new player picks among equally cheap ones: what makes the car go further first.
const std::vector<size_t> preference{4, 6, 7, 0, 1, 5, 2, 3};

// Seconds of a sitting: the splash is over at 5; a run with its results and the map's
// welcome after a finished section is over well within 75 seconds of Play.
constexpr double menuReady = 5.0;
constexpr double runAndBack = 75.0;

int Number(const std::map<std::string, std::string>& saved, const std::string& key, int absent)
{
    const auto found = saved.find(key);
    return found == saved.end() ? absent : std::stoi(found->second);
}

struct Sitting {
    nlohmann::json report;
    std::string log;  // what this sitting added to the game's log
    // The sitting's real run (the first start also holds the tutorial run before it).
    const nlohmann::json* Run() const
    {
        const nlohmann::json& runs = report["runs"];
        return !runs.empty() && runs.back()["scene"] != "lvl_tutorial" ? &runs.back() : nullptr;
    }
    bool Finished() const { return Run() && (*Run())["end"] == "finished"; }
};

class NewPlayer {
public:
    NewPlayer()
    {
        std::tm start{};
        start.tm_year = 2027 - 1900;
        start.tm_mon = 0;
        start.tm_mday = 4;
        start.tm_hour = 9;
        now = timegm(&start);
    }

    std::map<std::string, std::string> Saved() const { return SavedStore::ReadAll(data + "/prefs.sqlite"); }
    std::string Shot(const std::string& what) const { return output + "/" + Pad(sittings) + "-" + what + ".png"; }

    // Starts the game once with these script lines and the autopilot at the wheel.
    Sitting Sit(const std::string& script, double seconds)
    {
        const std::string before = test::ReadWholeFile(data + "/deadhills.log");
        const std::string report = dir.File("report.json");
        const test::RunResult run = RunDeadhills({"--headless", "--data-dir", data, "--seed", std::to_string(100 + sittings), "--now",
                                                  NowText(), "--autopilot", "--seconds", std::to_string(seconds), "--script",
                                                  dir.Write("script.txt", script), "--report", report});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        Sitting sitting{nlohmann::json::parse(test::ReadWholeFile(report)), test::ReadWholeFile(data + "/deadhills.log").substr(before.size())};
        now += static_cast<std::time_t>(sitting.report["seconds"].get<double>()) + 60;
        ++sittings;
        return sitting;
    }

    // The player comes back to the game this many hours later.
    void Wait(int hours) { now += hours * 3600; }

    // The upgrades a player buys with these coins: the cheapest card first, until none is affordable.
    std::vector<size_t> Shopping(const std::map<std::string, std::string>& saved) const
    {
        const int car = Number(saved, "actualCarIndex", 0);
        const auto levelsKey = saved.find("car" + std::to_string(car));
        std::vector<int> levels = levelsKey == saved.end() ? std::vector<int>(kinds.size(), 0)
                                                           : nlohmann::json::parse(levelsKey->second).get<std::vector<int>>();
        int coins = Number(saved, "coins", 0);
        const int factor = gameData["carUpgradePricesMultipliers"][static_cast<size_t>(car)];
        std::vector<size_t> buys;
        while (true) {
            std::optional<std::pair<int, size_t>> cheapest;
            for (size_t kind : preference) {
                const nlohmann::json& prices = gameData[priceTables[kind]];
                if (static_cast<size_t>(levels[kind]) >= prices.size()) continue;
                const int price = prices[static_cast<size_t>(levels[kind])].get<int>() * factor;
                if (price <= coins && (!cheapest || price < cheapest->first)) cheapest = std::make_pair(price, kind);
            }
            if (!cheapest) return buys;
            coins -= cheapest->first;
            ++levels[cheapest->second];
            buys.push_back(cheapest->second);
        }
    }

    int FuelCost(const std::map<std::string, std::string>& saved) const
    {
        const int level = Number(saved, "actualStageId", 1), section = Number(saved, "actualSectionId", 1);
        return gameData["fuelCosts"][static_cast<size_t>((level - 1) * 3 + section - 1)];
    }

    test::TempDir dir;
    std::string data = dir.File("data");
    std::string output = test::OutputFolder("CampaignTest");
    int sittings = 0;

private:
    static std::string Pad(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    std::string NowText() const
    {
        std::tm parts{};
        gmtime_r(&now, &parts);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
        return text;
    }

    std::time_t now = 0;
    nlohmann::json gameData =
        nlohmann::json::parse(test::ReadWholeFile(std::string(DEADHILLS_BUILD_ASSETS) + "/data/GameData.json"));
};

// Script lines: the time they run at and the command.
class Script {
public:
    explicit Script(double start) : at(start) {}
    Script& Then(double after, const std::string& command)
    {
        at += after;
        std::ostringstream line;
        line << at << " " << command << "\n";
        text += line.str();
        return *this;
    }
    double At() const { return at; }
    const std::string& Text() const { return text; }

private:
    double at;
    std::string text;
};

// The first start: the tutorial run, its results and the guided garage visit, which buys
// the Fuel step on the bouncing card and leaves Play to press.
Script FirstStart(NewPlayer& player, std::vector<size_t>& bought)
{
    bought = {4};
    Script script(0.0);
    script.Then(40.0, "screenshot " + player.Shot("tutorial-done"))
        .Then(0.5, "tap tutorialGarageBtn")
        .Then(3.0, "tap Upgrade_Fuel")
        .Then(2.0, "screenshot " + player.Shot("tutorial-card"))
        .Then(1.0, "tap UpgradeWindow/Window/buyButton")
        .Then(2.0, "screenshot " + player.Shot("tutorial-play"));
    return script;
}

// A later start in the garage: collect what the quests have earned, then buy what the coins
// allow.
Script LaterStart(NewPlayer& player, std::vector<size_t>& bought)
{
    bought = player.Shopping(player.Saved());
    Script script(menuReady);
    // The first completed quest is shown by a guide over a copy of the quests button.
    script.Then(0.0, "tap questBtnOnboardingImpostor").Then(0.0, "tap questsBtn").Then(1.5, "screenshot " + player.Shot("quests"));
    for (int row = 0; row < 4; ++row) script.Then(0.8, "tap questWindow/Window/Rows/Quest_" + std::to_string(row) + "/btn_collect");
    script.Then(1.5, "tap questWindow/Window/closeBtn").Then(1.0, "screenshot " + player.Shot("quests-collected"));
    for (size_t kind : bought) {
        script.Then(1.0, "tap Upgrade_" + kinds[kind])
            .Then(1.0, "tap UpgradeWindow/Window/buyButton")
            .Then(1.0, "tap UpgradeWindow/Window/closeButton");
    }
    return script;
}

// Play from the garage and come back to it (through the map after a finished section).
Sitting PlayAndComeBack(NewPlayer& player, Script script)
{
    script.Then(1.5, "screenshot " + player.Shot("garage")).Then(0.5, "tap playBtn").Then(2.5, "screenshot " + player.Shot("run"));
    // Back from a finished section the map shows the way on; its first visit waits for a swipe.
    script.Then(runAndBack, "swipe Map/Cards -500 0")
        .Then(3.0, "tap mapGarageBtn")
        .Then(3.0, "screenshot " + player.Shot("back"))
        .Then(0.5, "quit");
    return player.Sit(script.Text(), script.At() + 1.0);
}

TEST(CampaignTest, ANewPlayerFinishesLevelsOneAndTwoWithUpgradesBoughtBetweenFailures)
{
    NewPlayer player;

    std::ostringstream curve;
    curve << std::left << std::setw(9) << "sitting" << std::setw(9) << "section" << std::setw(5) << "car" << std::setw(34) << "bought"
          << std::setw(10) << "end" << std::setw(8) << "metres" << std::setw(7) << "coins" << std::setw(9) << "balance" << "fuel\n";
    std::map<int, int> runsOfLevel;
    int upgradesBought = 0;
    for (int sitting = 0; sitting < 30; ++sitting) {
        std::map<std::string, std::string> saved = player.Saved();
        const int level = Number(saved, "actualStageId", 1), section = Number(saved, "actualSectionId", 1);
        const int car = Number(saved, "actualCarIndex", 0);
        if (level > 2) break;
        if (Number(saved, "CurrentFuel", 100) < player.FuelCost(saved)) player.Wait(3);

        std::vector<size_t> bought;
        Script start = sitting == 0 ? FirstStart(player, bought) : LaterStart(player, bought);
        const Sitting played = PlayAndComeBack(player, std::move(start));
        const std::string scene = "lvl_" + std::to_string(level) + "_" + std::to_string(section);
        if (sitting == 0) {
            ASSERT_EQ(played.report["runs"].size(), 2u) << played.log;
            EXPECT_EQ(played.report["runs"][0]["scene"], "lvl_tutorial");
            EXPECT_EQ(played.report["runs"][0]["end"], "finished");
        }
        ASSERT_NE(played.Run(), nullptr) << scene << "\n" << played.log;
        const nlohmann::json& run = *played.Run();
        EXPECT_EQ(run["scene"], scene);
        ASSERT_FALSE(run["end"].is_null()) << scene << " was still going when the sitting ended\n" << played.log;
        ++runsOfLevel[level];
        upgradesBought += static_cast<int>(bought.size());

        const std::map<std::string, std::string> after = player.Saved();
        // Each tapped purchase is in the store, and nothing else was bought.
        std::vector<int> expected = nlohmann::json::parse(saved.count("car" + std::to_string(car)) ? saved["car" + std::to_string(car)]
                                                                                                      : "[0,0,0,0,0,0,0,0]")
                                        .get<std::vector<int>>();
        for (size_t kind : bought) ++expected[kind];
        EXPECT_EQ(nlohmann::json::parse(after.at("car" + std::to_string(car))).get<std::vector<int>>(), expected) << scene;

        std::string names;
        for (size_t kind : bought) names += kinds[kind].substr(0, 3) + " ";
        curve << std::setw(9) << sitting << std::setw(9) << scene.substr(4) << std::setw(5) << car << std::setw(34) << names
              << std::setw(10) << run["end"].get<std::string>() << std::setw(8) << static_cast<int>(run["distance"].get<double>())
              << std::setw(7) << run["totalCoins"].get<int>() << std::setw(9) << Number(after, "coins", 0)
              << Number(after, "CurrentFuel", 100) << "\n";

        // The way back to the garage: the map after a finished section, the garage after a failed one.
        EXPECT_EQ(played.report["scene"], "menu") << scene;
        if (!played.Finished()) continue;
        EXPECT_NE(played.log.find("MapOut"), std::string::npos) << scene << "\n" << played.log;
        if (section < 3) {
            EXPECT_EQ(Number(after, "actualSectionId", 0), section + 1) << scene;
            continue;
        }
        // A finished level unlocks the next car, which the map reveals and the garage drops in once.
        EXPECT_EQ(Number(after, "actualStageId", 0), level + 1);
        EXPECT_EQ(Number(after, "actualCarIndex", 0), level);
        EXPECT_EQ(Number(after, "DroppedCar" + std::to_string(level), 0), 1);
        EXPECT_NE(played.log.find("UnlockAnimation"), std::string::npos);
        EXPECT_NE(played.log.find("MapOut: dropCar " + std::to_string(level) + " car " + std::to_string(level)), std::string::npos)
            << played.log;
    }
    std::cout << curve.str() << "upgrades bought: " << upgradesBought << "\n";

    const std::map<std::string, std::string> end = player.Saved();
    ASSERT_EQ(Number(end, "actualStageId", 0), 3) << "walled:\n" << curve.str();
    EXPECT_EQ(end.at("unlockedCars").substr(0, 17), "[true,true,true,f");
    // A new player gets through each of the first two levels within about ten runs.
    EXPECT_LE(runsOfLevel[1], 10) << curve.str();
    EXPECT_LE(runsOfLevel[2], 10) << curve.str();
}

} // namespace
} // namespace dh
