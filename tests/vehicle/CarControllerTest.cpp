/*
 * Checks how the car turns saved upgrade levels into figures and how it answers the buttons during
 * a run, up to losing it. Each test makes a run on flat ground, takes its car, presses buttons
 * through the controller's methods and lets time pass with Step or Seconds. Results are read from
 * the car's own fields, the static state of LevelController and the reports gathered by
 * QuestManager. Levels or table figures changed after the run is made reach the car only through
 * another SetCar.
 */
#include "vehicle/RunFixture.h"

#include "core/CarPrototypeData.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

using namespace dh;
using namespace dh::test;

namespace {

using Upgrade = GameDataManager::CarUpgrade;
using QT = QuestManager::QuestTypes;

class CarControllerTest : public RunFixture {
protected:
    // Saves levels for car 0, the turbo level first. The car keeps its old figures until SetCar.
    void SetLevels(std::vector<int32_t> levels) { GameDataManager::I->SetUpgradeLevels(0, levels); }
    // A reference to the data the car itself reads, so a test can alter a figure and call SetCar
    // to see its effect.
    CarData& Table() { return Car().carPrototypeData->carData; }

    bool Reported(QT type) const
    {
        // A report can carry several types, so each is searched; highscore reports are passed
        // over.
        for (const auto& report : QuestManager::Reports()) {
            for (QT t : report.types) {
                if (t == type && !report.highscore) return true;
            }
        }
        return false;
    }

    // Lifts the car well above the ground so the probe finds nothing.
    void Airborne()
    {
        // Keeps x and clears the velocity, so the car falls from rest; the two steps let the probe
        // notice that the ground is gone.
        Car().body->SetPosition({Car().body->position().x, 60.0f});
        Car().body->SetVelocity({0.0f, 0.0f});
        Step(2);
    }
};

TEST_F(CarControllerTest, SetUpTakesEveryFigureFromTheSavedLevels)
{
    MakeRun(Flat());
    // A level is used directly as a table index: the last three levels differ from the rest, so 5
    // must pick maxSpeeds[5], 4 accelerations[4], and the fifth entry, 3, fuelAmounts[3].
    SetLevels({2, 1, 2, 1, 3, 2, 4, 5});
    CarController& car = Car();
    car.SetCar();
    const CarData& data = Table();
    EXPECT_FLOAT_EQ(car.MaxSpeed(), data.maxSpeeds[5]);
    EXPECT_FLOAT_EQ(car.acceleration, data.accelerations[4]);
    EXPECT_FLOAT_EQ(car.MaxFuelAmount(), data.fuelAmounts[3]);
    EXPECT_FLOAT_EQ(car.FuelAmount(), car.MaxFuelAmount());
    EXPECT_FLOAT_EQ(car.MaxTurboAmount(), data.turboAmounts[2]);
    EXPECT_EQ(car.torqueForce, data.torqueForces[2]);
    EXPECT_FLOAT_EQ(LevelController::obstacleWeightsCoef, data.weightCoefs[2]);
    EXPECT_FLOAT_EQ(car.accelerationToHill, car.acceleration + data.hillAccelerationCoefs[1]);
    EXPECT_FLOAT_EQ(car.slowSpeedLimit, car.MaxSpeed() * 0.03f);
    EXPECT_TRUE(car.turbo->activeSelf());
    // Armour level 2 shows the plates below index 2, so plates 0 and 1 are on and plate 2 is off.
    EXPECT_TRUE(car.armors[0]->activeSelf());
    EXPECT_TRUE(car.armors[1]->activeSelf());
    EXPECT_FALSE(car.armors[2]->activeSelf());
    EXPECT_TRUE(car.isEnoughTurbo);
}

TEST_F(CarControllerTest, EdgeCasesOfTheSetUp)
{
    MakeRun(Flat());
    CarController& car = Car();

    // No turbo bought: no unit, no turbo, figures from index 0, a turbo speed past the cap.
    SetLevels({0, 0, 0, 0, 0, 0, 0, 0});
    // A turbo no faster than the car itself is lifted to 10 above the top speed: with both at 20,
    // it would become 30.
    Table().turboSpeeds[0] = Table().maxSpeeds[0];
    car.SetCar();
    EXPECT_FALSE(car.turbo->activeSelf());
    EXPECT_FALSE(car.isEnoughTurbo);
    EXPECT_FLOAT_EQ(car.turboAcceleration, Table().turboAccelerations[0]);
    EXPECT_FLOAT_EQ(car.turboSpeed, car.MaxSpeed() + 10.0f);

    // A car driven on one axle: rear 0 and front 0.5 become rear 0, front 1.
    Table().wheelRatioRear = 0.0f;
    Table().wheelRatioFront = 0.5f;
    car.SetCar();
    EXPECT_FLOAT_EQ(car.WheelRatioRear, 0.0f);
    EXPECT_FLOAT_EQ(car.WheelRatioFront, 1.0f);

    // Fully upgraded cars idle on 0.08 whatever the table says.
    SetLevels({8, 3, 3, 3, 8, 3, 6, 6});
    car.SetCar();
    EXPECT_FLOAT_EQ(car.steadyFuelBurnRate, 0.08f);
}

TEST_F(CarControllerTest, TheTutorialCarAlwaysHasATurbo)
{
    // The tutorial flags must be set before MakeRun, because the run picks its car while it is
    // being made.
    GameDataManager::SetTutorial(true);
    prefs.SetInt("showTutorial", 1);
    MakeRun(Flat());
    EXPECT_EQ(Car().carPrototypeData->carData.sourceFile.find("tutorial") != std::string::npos, true);
    EXPECT_TRUE(Car().isEnoughTurbo);
    EXPECT_TRUE(Car().turbo->activeSelf());
}

TEST_F(CarControllerTest, NothingHappensBeforeTheFirstGasPress)
{
    MakeRun(Flat());
    CarController& car = Car();
    float fuel = car.FuelAmount();
    car.TurboDown();
    car.RotateLeftDown();
    // A whole second passes so that fuel burnt by an idle car would show.
    Seconds(1.0f);
    EXPECT_FALSE(car.isTurboEnabled);
    EXPECT_EQ(car.torqueDirection, 0);
    EXPECT_FLOAT_EQ(car.FuelAmount(), fuel);
    EXPECT_TRUE(car.firstStart);
}

TEST_F(CarControllerTest, NoStallWarningBeforeTheCarWasOnceFastOrTheGasReleased)
{
    MakeRun(Flat());
    CarController& car = Car();
    Seconds(1.5f);  // settled on its wheels
    car.GasDown();
    Step(1);  // still slower than the stall limit
    // Confirms that the car really is too slow, so the missing warning below is not simply due to
    // its speed.
    EXPECT_LT(car.Speed(), car.slowSpeedLimit);
    EXPECT_EQ(LevelController::I->levelUIController->ShownWarning(), 0);
    EXPECT_FALSE(car.stallTimerRunning);
}

TEST_F(CarControllerTest, TurboCancelsTheGasAndTheCarBrakesAfterwards)
{
    MakeRun(Flat());
    SetLevels({1, 0, 0, 0, 0, 0, 0, 0});
    CarController& car = Car();
    car.SetCar();
    car.GasDown();
    Seconds(2.0f);
    // The gas is not released first: the turbo itself sets direction to 0. It stays there after
    // TurboUp, which is why the car then slows down.
    car.TurboDown();
    EXPECT_EQ(car.direction, 0);
    EXPECT_TRUE(car.isTurboEnabled);
    Seconds(0.5f);
    car.TurboUp();
    float speed = car.Speed();
    Seconds(1.0f);
    EXPECT_LT(car.Speed(), speed);
}

TEST_F(CarControllerTest, ReleasingEverythingAtLowSpeedLosesTheRunAfterTheStallTime)
{
    MakeRun(Flat());
    CarController& car = Car();
    car.GasDown();
    Seconds(1.0f);
    car.GasUp();
    // Coast down, then the stall timer runs out 2.5 s after the car got too slow.
    float slowSince = -1.0f;
    // At most 30 seconds of coasting, so a run that is never lost fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 60 * 30 && !LevelController::gameLost; ++frame) {
        Step(1);
        // Keeps the first moment the timer was seen running; a timer that stopped and began again
        // would make the measured time too long.
        if (slowSince < 0.0f && car.stallTimerRunning) slowSince = Time::time;
    }
    ASSERT_TRUE(LevelController::gameLost);
    EXPECT_EQ(LevelController::I->End(), "lost");
    EXPECT_NEAR(Time::time - slowSince, 2.5f, 0.1f);
    EXPECT_EQ(prefs.GetInt("sectionFinishedEvent_NOA"), 1);
}

TEST_F(CarControllerTest, HoldingARotateButtonKeepsASlowRunAlive)
{
    MakeRun(Flat());
    CarController& car = Car();
    car.GasDown();
    Seconds(0.5f);
    car.GasUp();
    car.RotateLeftDown();
    // Far longer than the 2.5 s stall time, so only the held button can be keeping the run alive.
    Seconds(15.0f);
    EXPECT_FALSE(LevelController::gameLost);
    car.RotateUp();
    Seconds(20.0f);
    EXPECT_TRUE(LevelController::gameLost);
}

TEST_F(CarControllerTest, RunningDryWithoutTurboLosesOnceTheCarHasStopped)
{
    MakeRun(Flat());
    CarController& car = Car();
    car.GasDown();
    Seconds(3.0f);
    car.SetFuelAmount(0.0f);
    Step(2);
    EXPECT_FALSE(car.isEnoughFuel);
    // An empty tank does not end the run at once: the car first waits to roll out, and the loss
    // comes at a speed of 0.4 or less.
    EXPECT_TRUE(car.waitingUntilMoving);
    EXPECT_FALSE(LevelController::gameLost);
    Seconds(20.0f);
    EXPECT_TRUE(LevelController::gameLost);
    EXPECT_LE(car.Speed(), 0.4f);
}

TEST_F(CarControllerTest, FlipsCountPastTwoHundredDegreesAndAirTimeOnce)
{
    MakeRun(Flat());
    CarController& car = Car();
    // The first gas press starts the run; before it the car does not react to the other controls.
    car.GasDown();
    Airborne();
    ASSERT_FALSE(car.isGrounded);

    // The reports add up over the run, so the case that must not count has to come before the one
    // that does.
    car.backflipAngle = 200.0f;  // equal does not count
    Step(1);
    EXPECT_FALSE(Reported(QT::EXTRA_1));
    car.backflipAngle = 200.5f;
    Step(1);
    EXPECT_TRUE(Reported(QT::EXTRA_1));
    car.frontflipAngle = -200.0f;  // reaching -200 counts
    Step(1);
    EXPECT_TRUE(Reported(QT::EXTRA_2));

    Seconds(1.5f);
    // A second long flight in the same run must add no further report, hence the count of 1 below.
    Airborne();
    Seconds(1.5f);
    int longJumps = 0;
    for (const auto& report : QuestManager::Reports()) {
        if (report.types.size() == 1 && report.types[0] == QT::EXTRA_3) ++longJumps;
    }
    EXPECT_EQ(longJumps, 1);
}

TEST_F(CarControllerTest, InTheAirTheGasOnlyLetsThePowerDecay)
{
    MakeRun(Flat());
    CarController& car = Car();
    car.GasDown();
    Seconds(1.0f);
    Airborne();
    car.power = 10.0f;
    Step(1);
    // The power falls by half the acceleration times the step: with 8 and 0.02 s, 10 becomes 9.92.
    // This holds when one Step runs one physics step.
    EXPECT_NEAR(car.power, 10.0f - 0.5f * car.acceleration * Time::fixedDeltaTime, 1e-4f);
}

TEST_F(CarControllerTest, StopCarEndsTheProbeEmittersAndTurbo)
{
    MakeRun(Flat());
    CarController& car = Car();
    car.GasDown();
    // Pressed after the gas, since a turbo press before the first gas is ignored.
    car.TurboDown();
    Seconds(0.2f);
    car.StopCar();
    EXPECT_FALSE(car.checkDistance);
    EXPECT_FALSE(car.isTurboEnabled);
    EXPECT_EQ(car.direction, 0);
    EXPECT_FALSE(car.thrusterParticleSystem->isEmitting());
}

} // namespace
