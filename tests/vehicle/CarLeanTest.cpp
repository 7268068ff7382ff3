// How every car leans and pushes: a lean on the ground lifts a wheel without flipping the
// car, a tap corrects it, in the air a light car turns over in about 1–1.5 s and a truck in
// about 3 s, the gas alone never flips a car, and the turbo out-pushes the engine.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/CarPrototypeData.h"
#include "core/CarUpgrade.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Prefab.h"
#include "vehicle/RunFixture.h"

using namespace dh;
using namespace dh::test;

namespace {

struct Car {
    const char* prefab;
    bool truck;
};

const Car cars[] = {
    {"cars/car_0", false}, {"cars/car_1", false}, {"cars/car_2", false}, {"cars/car_3", false},
    {"cars/car_4", true},  {"cars/car_5", true},  {"cars/car_6", false}, {"cars/car_7", true},
    {"cars/car_8", false}, {"cars/car_9", false}, {"cars/car_10", false}, {"cars/car_11", true},
};

std::vector<int32_t> Stock() { return std::vector<int32_t>(carUpgradeKinds, 0); }
std::vector<int32_t> Full() { return {carUpgradeMaxLevels.begin(), carUpgradeMaxLevels.end()}; }

std::vector<int32_t> WithTurbo(std::vector<int32_t> levels)
{
    levels[static_cast<size_t>(CarUpgrade::Turbo)] = std::max(levels[static_cast<size_t>(CarUpgrade::Turbo)], 1);
    return levels;
}

class CarLean : public RunFixture, public ::testing::WithParamInterface<Car> {
protected:
    // The car under test standing (or hanging `height` above) `ground` at x = 30, its
    // wheels released by a first tap of the gas.
    CarController& Place(const std::vector<Vector2>& ground, const std::vector<int32_t>& levels, float height = 0.0f)
    {
        HeadlessRunner::ResetRuntime();
        SetUp();
        MakeRun(ground);
        GameObject* object = GameObject::Instantiate(Prefab::Load(GetParam().prefab));
        object->transform().SetPosition({30.0f, HeightAt(ground, 30.0f) + 1.5f + height, 0.0f});
        Step(1);
        CarController& car = *object->GetComponent<CarController>();
        GameDataManager::I->SetUpgradeLevels(car.Data()->carId, levels);
        car.SetCar();
        Seconds(1.0f);
        car.GasDown();
        car.GasUp();
        return car;
    }

    static float Tilt(const CarController& car) { return Mathf::DeltaAngle(0.0f, car.Angle()); }

    // How far back (nose up) and forward the car tilted while the steps ran, and where it ended.
    struct Swing {
        float back = 0.0f;
        float forward = 0.0f;
        float last = 0.0f;
    };
    Swing Watch(CarController& car, float seconds)
    {
        Swing swing;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Step(1);
            swing.back = std::max(swing.back, Tilt(car));
            swing.forward = std::min(swing.forward, Tilt(car));
        }
        swing.last = Tilt(car);
        return swing;
    }

    // Seconds for one whole turn holding a rotate button, high in the air.
    float FullTurnInTheAir(bool back)
    {
        CarController& car = Place(Flat(), Stock(), 80.0f);
        back ? car.RotateLeftDown() : car.RotateRightDown();
        const float start = car.body->rotation();
        int frames = 0;
        while (frames < 600 && std::fabs(car.body->rotation() - start) < 360.0f) {
            Step(1);
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }

    // Speed gained in a quarter second from `share` of the top speed, on the gas or the turbo.
    float Push(const std::vector<int32_t>& levels, float share, bool turbo)
    {
        CarController& car = Place(Flat(), levels);
        car.GasDown();
        while (car.Speed() < car.MaxSpeed() * share) Step(1);
        const float from = car.Speed();
        if (turbo) car.TurboDown();
        Seconds(0.25f);
        return car.Speed() - from;
    }
};

TEST_P(CarLean, OnTheGroundALeanLiftsAWheelAndATapCorrects)
{
    {
        SCOPED_TRACE("gas and a back lean held for 1 s from a standstill");
        CarController& car = Place(Flat(), Stock());
        car.GasDown();
        Seconds(0.1f);
        car.RotateLeftDown();
        const Swing held = Watch(car, 1.0f);
        car.RotateUp();
        car.GasUp();
        const Swing after = Watch(car, 3.0f);
        EXPECT_GT(held.back, 5.0f) << "the lean should lift the front wheel";
        EXPECT_LT(std::max(held.back, after.back), 60.0f);
        EXPECT_LT(std::fabs(after.last), 10.0f) << "the car should be back on its wheels";
    }
    {
        SCOPED_TRACE("a 0.3 s tap while coasting");
        CarController& car = Place(Flat(), Stock());
        car.GasDown();
        Seconds(3.0f);
        car.GasUp();
        car.RotateRightDown();
        const Swing tap = Watch(car, 0.3f);
        car.RotateUp();
        const Swing after = Watch(car, 2.0f);
        EXPECT_LT(std::min(tap.forward, after.forward), -2.0f) << "a tap should show on the car's attitude";
        EXPECT_GT(std::min(tap.forward, after.forward), -30.0f);
        EXPECT_LT(std::fabs(after.last), 10.0f);
    }
}

TEST_P(CarLean, InTheAirAFullTurnTakesAboutASecondForLightCarsAndThreeForTrucks)
{
    const float shortest = GetParam().truck ? 2.4f : 1.0f;
    const float longest = GetParam().truck ? 3.6f : 1.6f;
    for (bool back : {true, false}) {
        const float seconds = FullTurnInTheAir(back);
        EXPECT_GE(seconds, shortest) << (back ? "back" : "forward");
        EXPECT_LE(seconds, longest) << (back ? "back" : "forward");
    }
}

TEST_P(CarLean, GasAloneNeverFlipsAFullyUpgradedCar)
{
    const float rise = std::tan(10.0f * std::numbers::pi_v<float> / 180.0f);
    const std::vector<std::vector<Vector2>> grounds{Flat(), {{-50.0f, 0.0f}, {36.0f, 0.0f}, {1000.0f, 964.0f * rise}}};
    for (const auto& ground : grounds) {
        CarController& car = Place(ground, Full());
        car.GasDown();
        const Swing swing = Watch(car, 4.0f);
        EXPECT_LT(swing.back, 20.0f) << (ground.size() == 2 ? "flat" : "rising 10 degrees");
    }
}

TEST_P(CarLean, TheTurboOutPushesTheEngineBelowTopSpeed)
{
    for (const auto& levels : {WithTurbo(Stock()), Full()}) {
        for (float share : {0.4f, 0.8f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(share * 100.0f)) + " % of top speed, turbo level " +
                         std::to_string(levels[0]));
            EXPECT_GE(Push(levels, share, true), 1.5f * Push(levels, share, false));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cars, CarLean, ::testing::ValuesIn(cars), [](const ::testing::TestParamInfo<Car>& param) {
    return std::string(param.param.prefab).substr(5);
});

} // namespace
