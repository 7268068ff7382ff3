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

// The level's own car, fully upgraded, on autopilot through lvl_2_1: the zombies it runs
// over are counted by kind and paid what the balance table says for each kind.
TEST(ZombieRunTest, TheUpgradedLevelCarIsPaidForEveryZombieItHits)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string report = dir.File("report.json");
    std::filesystem::create_directories(data);
    {
        SavedStore(data + "/prefs.sqlite").PutFullyUpgradedCar(1);
    }
    const test::RunResult run = RunDeadhills({"--headless", "--scene", "lvl_2_1", "--seed", "11", "--data-dir", data,
                                              "--report", report, "--autopilot", "--seconds", "300"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
    // The autopilot goes on from the results, so later runs follow the first.
    ASSERT_GE(result["runs"].size(), 1u);
    const nlohmann::json& driven = result["runs"][0];
    EXPECT_EQ(driven["end"], "finished");

    std::ifstream tableFile(std::string(DEADHILLS_SOURCE_ASSETS) + "/data/GameData.json");
    const nlohmann::json table = nlohmann::json::parse(tableFile);
    const auto& coins = table.at("ZombieCoins");
    // Kinds as counted (Small, Big, Large, Boss) and their coin entries; level 2 has no
    // hanging or flying zombies, so every small one is a walker.
    const int coinIndexOfKind[] = {0, 2, 3, 4};
    const auto& byKind = driven["zombiesByKind"];
    ASSERT_EQ(byKind.size(), 4u);
    int hits = 0;
    int expectedCoins = 0;
    for (size_t kind = 0; kind < 4; ++kind) {
        hits += byKind[kind].get<int>();
        expectedCoins += byKind[kind].get<int>() * coins.at(static_cast<size_t>(coinIndexOfKind[kind])).get<int>();
    }
    EXPECT_GE(hits, 3) << "the car ploughs through the section's zombies";
    EXPECT_EQ(driven["zombiesHit"].get<int>(), hits);
    EXPECT_EQ(driven["zombieCoins"].get<int>(), expectedCoins);
}

} // namespace
} // namespace dh
