/*
 * Holds the gas for thirty simulated seconds over a flat stretch, a climb, a plateau and a
 * descent, printing the car's state once a second. The test has no checks of its own beyond those
 * in MakeRun; the printed table is its result.
 */
#include "vehicle/RunFixture.h"

#include <cstdio>

#include "platform/physics/Rigidbody2D.h"

using namespace dh;
using namespace dh::test;

namespace {

class DriveTuningTest : public RunFixture {};

TEST_F(DriveTuningTest, Explore)
{
    // The climb rises 12 over 40, a slope of 0.3 or about 17 degrees, and the descent mirrors it.
    std::vector<Vector2> ground{{-50, 0}, {40, 0}, {80, 12}, {120, 12}, {160, 0}, {1000, 0}};
    MakeRun(ground);
    CarController& car = Car();
    Step(30);
    std::printf("start pos %.2f %.2f angle %.1f grounded %d\n", car.transform().position().x, car.transform().position().y, car.Angle(), car.isGrounded);
    car.GasDown();
    for (int s = 0; s < 30; ++s) {
        Seconds(1.0f);
        std::printf("t=%2d x=%7.2f y=%6.2f v=%5.2f angle=%6.1f power=%5.1f grounded=%d fuel=%.2f\n", s + 1,
                    car.transform().position().x, car.transform().position().y, car.Speed(), car.Angle(), car.power,
                    car.isGrounded, car.FuelAmount());
    }
}

} // namespace
