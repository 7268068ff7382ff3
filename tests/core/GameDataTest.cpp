/*
 * Tests price and distance look-ups on a small hand-made table, then how the loader treats fuel
 * texts and damaged JSON. The shared rule is that bad input is logged with its file or field name
 * and replaced by usable values, with arrays kept at their expected length. LogCapture is created
 * before the call under test so that its messages can be checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/CarUpgrade.h"
#include "core/TableLoader.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "support/AssetsRoot.h"
#include "support/TempDir.h"

using namespace dh;

namespace {

// Four cars and four levels with three sections each, using round numbers so that expected results
// can be worked out by hand. The coin multipliers are left unset on purpose for the missed
// look-up.
GameData SmallTable()
{
    GameData data;
    data.carCount = 4;
    data.carUpgradePricesMultipliers = {1, 2, 3, 4};
    data.basicTurboUpgradePrices = {10, 20, 30, 40, 50, 60, 70, 80};
    data.basicTransmissionUpgradePrices = {5, 6, 7, 8, 9, 10};
    data.sectionDistances = {100, 110, 120, 200, 210, 220, 300, 310, 320, 400, 410, 420};
    data.fuelCosts = std::vector<int32_t>(12, 1);
    return data;
}

// Wraps the texts in the JSON document that the loader expects to find inside the table's string
// field.
std::string FuelText(const std::vector<std::string>& texts)
{
    return nlohmann::json{{"fuelCosts", texts}}.dump();
}

} // namespace

TEST(GameDataTest, UpgradePriceIsBasePriceTimesCarFactorAndZeroWithoutKind)
{
    const GameData data = SmallTable();
    struct Case { int car; CarUpgrade kind; int level; int32_t price; };
    // Car 2 at turbo level 7 costs 80 * 3 = 240, and car 3 at transmission level 5 costs 10 * 4 =
    // 40. None gives 0 before the level matters, even for 99.
    const Case cases[] = {
        {0, CarUpgrade::Turbo, 0, 10},
        {2, CarUpgrade::Turbo, 7, 240},
        {3, CarUpgrade::Transmission, 5, 40},
        {1, CarUpgrade::None, 0, 0},
        {1, CarUpgrade::None, 99, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data.GetUpgradePrice(c.car, c.kind, c.level), c.price) << "car " << c.car << " level " << c.level;
    }
}

TEST(GameDataTest, SectionAndLevelDistancesUseThreeEntriesPerLevel)
{
    const GameData data = SmallTable();
    EXPECT_FLOAT_EQ(data.GetSectionDistance(2, 3), 220.0f);
    EXPECT_FLOAT_EQ(data.GetSectionDistance(1, 1), 100.0f);
    // 200 + 210 + 220 = 630. Level and section count from 1, so (2, 3) above reads index 5.
    EXPECT_FLOAT_EQ(data.GetLevelDistance(2), 630.0f);
    EXPECT_FLOAT_EQ(data.GetLevelDistance(4), 1230.0f);
}

TEST(GameDataTest, MissedLookUpReturnsZeroAndLogs)
{
    LogCapture log;
    const GameData data = SmallTable();
    // Level 5, section 1 gives index 12, one past the end of the 12 entries, and the log names
    // that index.
    EXPECT_EQ(data.GetSectionDistance(5, 1), 0.0f);
    EXPECT_EQ(data.GetCarCoinMultiplier(0), 0.0f);
    EXPECT_TRUE(log.Contains("sectionDistances[12]"));
}

TEST(GameDataTest, FuelCostTextsFillThreeCostsPerLevel)
{
    GameData data = SmallTable();
    // The label before the colon is optional and spaces around numbers are accepted. The fifth
    // text has no level in this table and is dropped without a message.
    data.defaultFuelCostsJSON = FuelText({"Level 1: 1,2,3", "7,8,9", "L3:10, 11 ,12", "Level 4: 4,5,6", "Level 5: 9,9,9"});
    LogCapture log;
    TableLoader::FillFuelCosts(data);
    EXPECT_EQ(data.fuelCosts, (std::vector<int32_t>{1, 2, 3, 7, 8, 9, 10, 11, 12, 4, 5, 6}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(GameDataTest, MalformedFuelCostTextKeepsThatLevelsAuthoredCosts)
{
    const std::vector<std::string> badTexts[] = {
        {"Level 1: 1,2", "Level 2: 4,5,6"},
        {"Level 1: 1,x,3", "Level 2: 4,5,6"},
        {"Level 1: 1,,3", "Level 2: 4,5,6"},
    };
    for (const auto& texts : badTexts) {
        GameData data = SmallTable();
        data.defaultFuelCostsJSON = FuelText(texts);
        LogCapture log;
        TableLoader::FillFuelCosts(data);
        // One bad number rejects the whole text, so level 1 keeps 1, 1, 1. Level 2 is still
        // filled, and levels 3 and 4 have no text.
        EXPECT_EQ(data.fuelCosts, (std::vector<int32_t>{1, 1, 1, 4, 5, 6, 1, 1, 1, 1, 1, 1})) << texts[0];
        EXPECT_TRUE(log.Contains("data/GameData.json: field 'defaultFuelCostsJSON' text 0")) << texts[0];
    }
    // Here the document itself is unusable: not JSON, a number in place of the list, or no object
    // at the top. All costs stay as they were.
    for (const char* brokenDocument : {"not json", "{\"fuelCosts\": 3}", "[]"}) {
        GameData data = SmallTable();
        data.defaultFuelCostsJSON = brokenDocument;
        LogCapture log;
        TableLoader::FillFuelCosts(data);
        EXPECT_EQ(data.fuelCosts, std::vector<int32_t>(12, 1)) << brokenDocument;
        EXPECT_TRUE(log.Contains("defaultFuelCostsJSON")) << brokenDocument;
    }
}

TEST(GameDataTest, BrokenTableCopyIsReportedAndNeverLeavesShortArrays)
{
    const test::TempDir dir;
    const std::filesystem::path root = dir.path;
    std::filesystem::create_directories(root / "data");
    std::ifstream in(std::string(DEADHILLS_SOURCE_ASSETS) + "/data/GameData.json");
    nlohmann::json table = nlohmann::json::parse(in);
    // Starts from the real table and damages four fields in different ways: too short, wrong type,
    // too long and a text without commas.
    table["sectionDistances"] = {250, 260, 270, 280};
    table["carCoinMultipliers"] = "fast";
    table["ZombieCoins"] = {5, 8, 12, 15, 50, 70, 90};
    table["defaultFuelCostsJSON"] = "{\"fuelCosts\": [\"Level 1 5 5 6\"]}";
    std::ofstream(root / "data/GameData.json") << table.dump();

    LogCapture log;
    GameData data;
    {
        // The replaced assets root is limited to this block, so later loads read the normal assets
        // again.
        test::ScopedAssetsRoot assets(root.string());
        data = TableLoader::LoadGameData();
        TableLoader::FillFuelCosts(data);
    }

    EXPECT_TRUE(log.Contains("data/GameData.json: field 'sectionDistances' has 4 entries, expected 36"));
    EXPECT_TRUE(log.Contains("data/GameData.json: field 'carCoinMultipliers' is not an array"));
    EXPECT_TRUE(log.Contains("data/GameData.json: field 'ZombieCoins' has 7 entries, expected 5"));
    EXPECT_TRUE(log.Contains("data/GameData.json: field 'defaultFuelCostsJSON' text 0"));
    ASSERT_EQ(data.sectionDistances.size(), 36u);
    EXPECT_FLOAT_EQ(data.GetSectionDistance(1, 2), 260.0f);
    // Missing entries repeat the last one given, so index 35 reads 280 just like index 3.
    EXPECT_FLOAT_EQ(data.GetSectionDistance(12, 3), 280.0f);
    EXPECT_EQ(data.carCoinMultipliers.size(), 12u);
    EXPECT_EQ(data.ZombieCoins.size(), 5u);
    // The fuel text was rejected, so level 1 keeps the cost authored in the table.
    EXPECT_EQ(data.fuelCosts[0], table["fuelCosts"][0].get<int>());
}

TEST(GameDataTest, MissingOrUnreadableTableFallsBackWithoutCrashing)
{
    LogCapture log;
    const CarData car = TableLoader::LoadCarData("cars/no_such_car");
    EXPECT_TRUE(log.Contains("data/cars/no_such_car.json: cannot be read"));
    EXPECT_EQ(car.GetMaxSpeed(), 0.0f);
    const CarData broken = TableLoader::ParseCarData("{\"carId\": 3, \"maxSpeeds\": [1, 2], \"rearWheel\": 2}", "car.json");
    EXPECT_EQ(broken.carId, 3);
    EXPECT_EQ(broken.maxSpeeds.size(), 7u);
    // The two speeds are padded to seven by repeating the last, so the maximum is 2 and not 0.
    EXPECT_FLOAT_EQ(broken.GetMaxSpeed(), 2.0f);
    // The misspelt key is reported by name instead of being silently skipped.
    EXPECT_TRUE(log.Contains("car.json: unknown field 'rearWheel'"));
    EXPECT_TRUE(log.Contains("car.json: field 'turboSpeeds' is missing"));
}
