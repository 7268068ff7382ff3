// The headless driver: it must drive like a player and let a lost run end.
#include "app/Autopilot.h"
#include "platform/input/Input.h"
#include "vehicle/RunFixture.h"

using namespace dh;
using namespace dh::test;

namespace {

class AutopilotTest : public RunFixture {
protected:
    void TearDown() override
    {
        Autopilot::Uninstall();
        RunFixture::TearDown();
    }
};

TEST_F(AutopilotTest, LetsGoOfTheControlsOnceFuelAndTurboAreGone)
{
    MakeRun(Flat());
    CarController& car = Car();
    Autopilot::Install();
    Seconds(1.0f);
    ASSERT_TRUE(Input::GetButton("gas"));
    // Tipped nose up in the air, the driver leans forward to right the car.
    car.body->SetPosition(car.body->position() + Vector2(0.0f, 4.0f));
    car.body->SetRotation(50.0f);
    Step(2);
    ASSERT_TRUE(Input::GetButton("right")) << "the driver should lean against the tilt";

    car.SetFuelAmount(0.0f);
    Step(3);
    ASSERT_FALSE(car.isEnoughFuel);
    ASSERT_FALSE(car.isEnoughTurbo);
    for (const char* control : {"gas", "turbo", "left", "right"}) EXPECT_FALSE(Input::GetButton(control)) << control;
    EXPECT_EQ(car.torqueDirection, 0);
    Seconds(15.0f);
    EXPECT_TRUE(LevelController::gameLost) << "a car that coasts to a stop ends the run";
}

} // namespace
