/*
 * Checks the shipped tables themselves rather than the loader: they must load without a single log
 * line, agree with each other and describe steady progress. Expectations are ranges and orderings,
 * so single values can be retuned without touching the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/TableLoader.h"
#include "platform/log/Log.h"

using namespace dh;

namespace {

class AuthoredTablesTest : public ::testing::Test {
protected:
};

} // namespace

TEST_F(AuthoredTablesTest, EveryTableLoadsCleanly)
{
    // Has to exist before the first load, because the captured lines are turned into failures at
    // the end.
    LogCapture log;
    GameData data = TableLoader::LoadGameData();
    // Copied first because FillFuelCosts overwrites fuelCosts with the numbers parsed from the
    // text.
    const std::vector<int32_t> authoredFuel = data.fuelCosts;
    TableLoader::FillFuelCosts(data);
    EXPECT_EQ(data.fuelCosts, authoredFuel) << "the fuel text and the authored costs disagree";
    for (int car = 0; car < data.carCount; ++car) {
        EXPECT_EQ(TableLoader::LoadCarData("cars/car_" + std::to_string(car)).carId, car);
        // Cars count from 0 and levels from 1, so car 0 is paired with level 1.
        TableLoader::LoadLevelData("levels/level_" + std::to_string(car + 1));
    }
    TableLoader::LoadCarData("cars/tutorial_car");
    for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
}

TEST_F(AuthoredTablesTest, SectionsGrowFromAQuarterKilometreAndCarsGetBetter)
{
    const GameData data = TableLoader::LoadGameData();
    EXPECT_NEAR(data.GetSectionDistance(1, 1), 250.0f, 10.0f);
    EXPECT_NEAR(data.GetSectionDistance(data.carCount, 3), 1200.0f, 50.0f);
    // Sorted order allows equal neighbours, whereas the car comparisons below demand a strict gain
    // over the car before.
    EXPECT_TRUE(std::is_sorted(data.sectionDistances.begin(), data.sectionDistances.end()));
    EXPECT_TRUE(std::is_sorted(data.carCoinMultipliers.begin(), data.carCoinMultipliers.end()));

    CarData previous = TableLoader::LoadCarData("cars/car_0");
    for (int id = 1; id < data.carCount; ++id) {
        const CarData car = TableLoader::LoadCarData("cars/car_" + std::to_string(id));
        EXPECT_GT(car.maxSpeeds[0], previous.maxSpeeds[0]) << "car " << id;
        EXPECT_GT(car.accelerations[0], previous.accelerations[0]) << "car " << id;
        EXPECT_GT(car.turboAccelerations[0], previous.turboAccelerations[0]) << "car " << id;
        EXPECT_LE(car.GetMaxSpeed(), 35.0f) << "car " << id << " outruns what its wheels can roll";
        previous = car;
    }
}
