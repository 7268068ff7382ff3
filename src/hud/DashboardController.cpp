/*
 * Turns the fuel, speed and turbo needles to match the current car. SetDashboard has to run while
 * a car exists: it works out the degrees per unit of each dial, puts the needles at their starting
 * angles and sets the flag without which LateUpdate does nothing. After that LateUpdate passes the
 * car's values through NeedleAngle. The car is looked up through LevelController on each call, so
 * the needles simply stay put while there is none.
 */
#include "hud/DashboardController.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Transform.h"
#include "run/LevelController.h"
#include "vehicle/CarController.h"

namespace dh {

DH_REGISTER_COMPONENT(DashboardController);

namespace {

void ReadAngles(PropertyReader& reader, std::string_view name, std::array<float, 2>& angles)
{
    // The list starts with the present angles, and the array is written only if exactly two values
    // come back, so a bad entry leaves it unchanged.
    std::vector<float> values(angles.begin(), angles.end());
    reader.Read(name, values);
    if (values.size() == 2) {
        angles = {values[0], values[1]};
    } else {
        reader.Error(std::string(name) + " needs two angles, zero and full");
    }
}

float Unit(const std::array<float, 2>& zeroFull, float full)
{
    // Adding the sizes gives the full sweep only when the two angles lie on either side of zero.
    // For 120 and -120 with a full value of 42, it is 240 / 42, about 5.71 degrees per unit.
    return (std::fabs(zeroFull[0]) + std::fabs(zeroFull[1])) / full;
}

void Turn(Transform* hand, float degrees)
{
    if (hand) hand->localRotation = degrees;
}

} // namespace

void DashboardController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("fuelHand", fuelHand);
    reader.Ref("speedHand", speedHand);
    reader.Ref("turboHand", turboHand);
    if (reader.Has("fuelHandLeftRightAngle")) ReadAngles(reader, "fuelHandLeftRightAngle", fuelHandLeftRightAngle);
    if (reader.Has("speedHandLeftRightAngle")) ReadAngles(reader, "speedHandLeftRightAngle", speedHandLeftRightAngle);
    if (reader.Has("turboHandLeftRightAngle")) ReadAngles(reader, "turboHandLeftRightAngle", turboHandLeftRightAngle);
    reader.Read("maxSpeed", maxSpeed);
}

CarController* DashboardController::Car() const { return LevelController::I ? LevelController::I->carController : nullptr; }

float DashboardController::NeedleAngle(const std::array<float, 2>& zeroFull, float unit, float value)
{
    const float angle = zeroFull[0] - unit * value;
    // No capacity gives 0 / 0: the needle stands straight up rather than anywhere.
    if (std::isnan(angle)) return 0.0f;
    // The full angle is the lower bound, so it must be the smaller of the two. On the default
    // speed dial 21 points to 0, 42 to -120, and 60 stays at -120.
    return Mathf::Clamp(angle, zeroFull[1], zeroFull[0]);
}

void DashboardController::SetDashboard()
{
    CarController* car = Car();
    if (!car) return;
    // The capacities are read only here, so a change to them needs another SetDashboard call.
    fuelAngleUnit = Unit(fuelHandLeftRightAngle, car->MaxFuelAmount());
    turboAngleUnit = Unit(turboHandLeftRightAngle, car->MaxTurboAmount());
    speedAngleUnit = Unit(speedHandLeftRightAngle, maxSpeed);
    hasTurbo = car->turbo && car->turbo->activeSelf();
    // A car without turbo rests this needle at zero, and LateUpdate then leaves it alone.
    Turn(turboHand, hasTurbo ? turboHandLeftRightAngle[1] : turboHandLeftRightAngle[0]);
    Turn(speedHand, speedHandLeftRightAngle[0]);
    Turn(fuelHand, fuelHandLeftRightAngle[1]);
    speed = 0.0f;
    set = true;
}

void DashboardController::LateUpdate()
{
    CarController* car = Car();
    if (!set || !car) return;
    Turn(fuelHand, NeedleAngle(fuelHandLeftRightAngle, fuelAngleUnit, car->FuelAmount()));
    speed = car->body ? car->body->velocity().Magnitude() : 0.0f;
    Turn(speedHand, NeedleAngle(speedHandLeftRightAngle, speedAngleUnit, speed));
    if (hasTurbo) Turn(turboHand, NeedleAngle(turboHandLeftRightAngle, turboAngleUnit, car->TurboAmount()));
}

} // namespace dh
