// Every car template must carry the parts the set-up switches and wheels that suit its speed.
#include <algorithm>
#include <functional>
#include <string>

#include "core/CarPrototypeData.h"
#include "core/CarUpgrade.h"
#include "platform/log/Log.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Prefab.h"
#include "vehicle/Gun.h"
#include "vehicle/RunFixture.h"

using namespace dh;
using namespace dh::test;

namespace {

// What a car prefab is expected to contain: how many wheels it has and whether it carries a hook.
// The prefab path also serves as the trace text and, shortened, as the name of the CarFeel test.
struct Template {
    const char* prefab;
    size_t wheels;
    bool hook;
};

// Both the checks that walk through the templates and the CarFeel suite take their cars from here,
// so a new car is tested once it has a row.
const Template templates[] = {
    {"cars/car_0", 2, false},  {"cars/car_1", 2, false},  {"cars/car_2", 2, false},
    {"cars/car_3", 2, false},  {"cars/car_4", 2, true},   {"cars/car_5", 3, true},
    {"cars/car_6", 2, false},  {"cars/car_7", 3, false},  {"cars/car_8", 2, false},
    {"cars/car_9", 2, false},  {"cars/car_10", 2, true},  {"cars/car_11", 2, true},
    {"cars/tutorial_car", 2, true},
};

// A body turns at most a quarter turn per step, so a wheel rolls true only up to this speed.
constexpr float rollLimitPerMetre = 94.0f;

class CarTemplateTest : public RunFixture {
protected:
    void SetUp() override
    {
        // The run is made for each test because the templates need its world and the upgrade data
        // behind GameDataManager::I. Its own car stays apart from the ones spawned here.
        RunFixture::SetUp();
        MakeRun(Flat());
    }

    CarController* Spawn(const char* name, float x)
    {
        // An invalid prefab gives null instead of a crash, and the callers assert on it.
        Prefab prefab = Prefab::Load(name);
        if (!prefab.IsValid()) return nullptr;
        GameObject* car = GameObject::Instantiate(prefab);
        car->transform().SetPosition({x, 3.0f, 0.0f});
        // One step lets the new object start up before its controller is read.
        Step(1);
        return car->GetComponent<CarController>();
    }

    // Spawns each template in turn, side by side, and hands it to the check; a template
    // with a broken path or unknown property fails here.
    void ForEachTemplate(const std::function<void(const Template&, CarController&)>& check)
    {
        // x grows before it is used, so the cars stand at 32, 44, 56 and so on. Earlier cars stay
        // in the world, and the gap keeps them from touching.
        float x = 20.0f;
        for (const Template& t : templates) {
            SCOPED_TRACE(t.prefab);
            // A new capture for each template, opened before the spawn, ties every logged line to
            // the car that caused it.
            LogCapture log;
            CarController* car = Spawn(t.prefab, x += 12.0f);
            // A failure here leaves the whole loop, and later templates are not tried. An ASSERT
            // inside the check leaves only that check, and the loop goes on with the next car.
            ASSERT_NE(car, nullptr);
            for (const std::string& line : log.Lines()) {
                // Does not stop at the first line, so one run lists all the warnings and errors of
                // a template. Lines logged later by the check itself are not looked at.
                if (line.starts_with("warning: ") || line.starts_with("error: ")) ADD_FAILURE() << line;
            }
            check(t, *car);
        }
    }

    static void ExpectDrawn(const SpriteRenderer* picture, const std::string& where)
    {
        // Leaves only this helper when the picture is null, which protects the next line; the
        // caller carries on with its other parts.
        ASSERT_NE(picture, nullptr) << where;
        EXPECT_TRUE(SpriteAtlas::Has(picture->spriteName())) << where << ": " << picture->spriteName();
    }
};

TEST_F(CarTemplateTest, EveryTemplateLoadsWithItsPartsInWheelOrder)
{
    ForEachTemplate([](const Template& t, CarController& car) {
        const CarData* data = car.Data();
        ASSERT_NE(data, nullptr);
        // rearWheels is one less than the number of wheels: a car with three wheels needs 2 in its
        // table.
        ASSERT_EQ(t.wheels, static_cast<size_t>(data->rearWheels) + 1) << "the table and the template disagree";
        // The lists run in parallel, with index i meaning the same wheel in each, so their sizes
        // are settled before the loop indexes them.
        ASSERT_EQ(car.wheelColliders.size(), t.wheels);
        ASSERT_EQ(car.wheelRigidbodies.size(), t.wheels);
        ASSERT_EQ(car.wheelJoints.size(), t.wheels);
        ASSERT_EQ(car.wheelSRs.size(), t.wheels);
        ASSERT_EQ(car.wheelParticleSystems.size(), t.wheels);
        for (size_t i = 0; i < t.wheels; ++i) {
            ASSERT_NE(car.wheelColliders[i], nullptr);
            ASSERT_NE(car.wheelJoints[i], nullptr) << "wheel " << i << " has no joint";
            ASSERT_NE(car.wheelParticleSystems[i], nullptr);
            ExpectDrawn(car.wheelSRs[i], "wheel " + std::to_string(i));
            if (i > 0) {
                // Compares each wheel with the one behind it, so index 0 must be the rearmost.
                EXPECT_LT(car.wheelRigidbodies[i - 1]->position().x, car.wheelRigidbodies[i]->position().x)
                    << "wheels must run from the rear to the front";
            }
        }
        GameObject* body = car.gameObject().Find("Picture");
        ASSERT_NE(body, nullptr);
        ExpectDrawn(body->GetComponent<SpriteRenderer>(), "body");
        ASSERT_EQ(car.armors.size(), 3u);
        for (GameObject* plate : car.armors) {
            ASSERT_NE(plate, nullptr);
            ExpectDrawn(plate->GetComponent<SpriteRenderer>(), plate->name);
        }
        ASSERT_EQ(car.wheelSprites.size(), 3u);
        for (const std::string& sprite : car.wheelSprites) EXPECT_TRUE(SpriteAtlas::Has(sprite)) << sprite;
        ASSERT_NE(car.turbo, nullptr);
        ASSERT_NE(car.thrusterParticleSystem, nullptr);
        ASSERT_NE(car.gun, nullptr);
        ExpectDrawn(car.gun->GetComponent<SpriteRenderer>(), "gun");
        // Works both ways: a missing hook fails, and so does one on a car listed without it.
        EXPECT_EQ(car.hook != nullptr, t.hook);
        if (car.hook) {
            ExpectDrawn(car.hook, "hook");
            EXPECT_TRUE(SpriteAtlas::Has(car.upgradedHookSprite)) << car.upgradedHookSprite;
        }
    });
}

TEST_F(CarTemplateTest, WheelsRollTrueAtTheTopSpeedAndMassesStayModerate)
{
    ForEachTemplate([](const Template&, CarController& car) {
        const CarData& data = *car.Data();
        // The last entry of each table is the fully upgraded figure, and the faster of engine and
        // turbo is what the wheels must keep up with.
        const float topSpeed = std::max(data.maxSpeeds.back(), data.turboSpeeds.back());
        const float bodyMass = car.body->mass();
        for (size_t i = 0; i < car.wheelColliders.size(); ++i) {
            const CircleCollider2D& wheel = *car.wheelColliders[i];
            // The collider's radius is given before scaling, so the wheel's scale is needed for
            // its real size.
            const float radius = wheel.radius() * wheel.transform().localScale.x;
            // With a radius of 0.4 the limit is 94 × 0.4 = 37.6, so a top speed of 38 would fail;
            // a faster car needs larger wheels.
            EXPECT_LT(topSpeed, rollLimitPerMetre * radius) << "wheel " << i << " would slide";
            // A body of 20 on a wheel of 4 gives 5, inside the open range from 2 to 20. Each wheel
            // is weighed against the body by itself.
            const float ratio = bodyMass / car.wheelRigidbodies[i]->mass();
            EXPECT_GT(ratio, 2.0f);
            EXPECT_LT(ratio, 20.0f);
        }
    });
}

TEST_F(CarTemplateTest, FullUpgradesShowEveryPart)
{
    ForEachTemplate([](const Template&, CarController& car) {
        const int32_t id = car.Data()->carId;
        // Levels are saved by car id, so they must be stored under this car's id before SetCar
        // reads them.
        GameDataManager::I->SetUpgradeLevels(id, {carUpgradeMaxLevels.begin(), carUpgradeMaxLevels.end()});
        car.SetCar();
        for (GameObject* plate : car.armors) EXPECT_TRUE(plate->activeSelf()) << plate->name;
        EXPECT_TRUE(car.turbo->activeSelf());
        EXPECT_TRUE(car.gun->gameObject().activeSelf());
        // Index 2 is the last of the three wheel pictures, the one for the highest level.
        for (SpriteRenderer* wheel : car.wheelSRs) EXPECT_EQ(wheel->spriteName(), car.wheelSprites[2]);
        if (car.hook) {
            EXPECT_EQ(car.hook->spriteName(), car.upgradedHookSprite);
        }
    });
}

// Stock figures: holding gas with a back lean on flat ground for long must tip any car over
// (CarLeanTest has the short leans and the air).
class CarFeel : public CarTemplateTest, public ::testing::WithParamInterface<Template> {
protected:
    // Largest back tilt (degrees) reached in six seconds of gas and rotate left from standstill.
    float CarelessWheelie(CarController& car)
    {
        // Clears position, tilt and both velocities, so whatever the car did before has no part in
        // the result; the second that follows lets it settle on its wheels.
        car.body->SetPosition({car.body->position().x, 2.0f});
        car.body->SetRotation(0.0f);
        car.body->SetVelocity({0.0f, 0.0f});
        car.body->SetAngularVelocity(0.0f);
        Seconds(1.0f);
        car.GasDown();
        car.RotateLeftDown();
        float most = 0.0f;
        // 360 frames are the six seconds at 60 frames a second.
        for (int frame = 0; frame < 360; ++frame) {
            Step(1);
            const float angle = car.Angle();
            // Brings the angle into -180 to 180, with leaning back positive: 350 becomes -10 and
            // is ignored, 120 counts as it is. The result therefore cannot exceed 180.
            most = std::max(most, angle > 180.0f ? angle - 360.0f : angle);
        }
        return most;
    }
};

TEST_P(CarFeel, TipsOverOnACarelessWheelie)
{
    CarController* car = Spawn(GetParam().prefab, 30.0f);
    ASSERT_NE(car, nullptr);
    GameDataManager::I->SetUpgradeLevels(car->Data()->carId, std::vector<int32_t>(carUpgradeKinds, 0));
    car->SetCar();
    Step(30);
    // A tap of the gas gets the first press over with, so the car is already started when it
    // settles for the measurement.
    car->GasDown();
    car->GasUp();
    // More than 100 degrees is beyond upright on the tail, so the car has really gone over and not
    // just lifted its front.
    EXPECT_GT(CarelessWheelie(*car), 100.0f) << "the car never tips over";
    EXPECT_FALSE(LevelController::gameLost);
}

INSTANTIATE_TEST_SUITE_P(Templates, CarFeel, ::testing::ValuesIn(templates),
                         [](const ::testing::TestParamInfo<Template>& param) {
                             // Drops the five characters of "cars/", so "cars/car_5" becomes
                             // "car_5"; a slash is not allowed in a test name.
                             return std::string(param.param.prefab).substr(5);
                         });

} // namespace
