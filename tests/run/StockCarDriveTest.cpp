// The first level must be drivable by a car nobody has upgraded yet.
#include <algorithm>

#include "platform/scene/SceneManager.h"
#include "vehicle/RunFixture.h"

using namespace dh;
using namespace dh::test;

namespace {

class StockCarDrive : public RunFixture {};

TEST_F(StockCarDrive, ClimbsTheHillsOfTheFirstSection)
{
    SceneManager::LoadScene("lvl_1_1");
    Step(3);
    ASSERT_NE(LevelController::I, nullptr);
    ASSERT_NE(LevelController::I->carController, nullptr);
    CarController& car = Car();
    const float startX = car.transform().position().x;

    car.GasDown();
    float furthest = startX;
    for (int second = 0; second < 25; ++second) {
        Seconds(1.0f);
        furthest = std::max(furthest, car.transform().position().x);
    }
    // A fresh car runs out of fuel around half way or later; no climb may stop it first.
    EXPECT_GT(furthest - startX, 100.0f);
    EXPECT_GT(car.transform().position().y, -5.0f) << "the car fell through the road";
}

} // namespace
