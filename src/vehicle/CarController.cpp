/*
 * Turns saved upgrade levels into the car's figures and then drives the car with forces on its
 * body. Input handlers mainly set state such as direction and torqueDirection, which FixedUpdate
 * reads on each physics step. A coroutine casts rays under the wheels at the end of each frame and
 * leaves isGrounded and carDirection for that step. SetCar supplies speeds, fuel and turbo, so it
 * belongs before driving; FixedUpdate drives only between the first gas press and the loss of the
 * run. Running dry or standing still too long ends in LevelController::GameLost.
 */
#include "vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "core/CarPrototypeData.h"
#include "core/GameDataManager.h"
#include "core/Layers.h"
#include "core/SoundManager.h"
#include "hud/LevelMusicController.h"
#include "hud/LevelUIController.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "quests/QuestManager.h"
#include "run/LevelController.h"
#include "vehicle/Gun.h"
#include "zombies/HangingZombie.h"

namespace dh {

DH_REGISTER_COMPONENT(CarController);

// Shared by all cars and overwritten by ApplyFigures from the tire level. Drive multiplies it by
// the pool's force to lower the speed cap in water.
float CarController::WaterSlowdownRatio = 1.0f;

using QT = QuestManager::QuestTypes;
using Upgrade = GameDataManager::CarUpgrade;

namespace {

// How long the car may stay below the stall limit before StallTimer ends the run.
constexpr float stallSeconds = 2.5f;
constexpr float stoppedSpeed = 0.4f;
constexpr float fullyUpgradedSteadyBurn = 0.08f;

// Reads the figure for an upgrade level and clamps the level to the table: level 5 in a table of
// three gives the last entry, a negative level the first. An empty table gives a zero value.
template <class T> T At(const std::vector<T>& values, int index)
{
    if (values.empty()) return T{};
    return values[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(values.size()) - 1))];
}

LevelController* Run() { return LevelController::I; }

// The normal turned a quarter clockwise, a unit vector pointing right along the ground: flat
// ground with normal (0, 1) gives (1, 0).
Vector2 Tangent(const RaycastHit2D& hit) { return {hit.normal.y, -hit.normal.x}; }

} // namespace

void CarController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("carPrototypeData", carPrototypeData);
    reader.RefList("wheelColliders", wheelColliders);
    reader.RefList("wheelJoints", wheelJoints);
    reader.RefList("wheelRigidbodies", wheelRigidbodies);
    reader.Ref("centerOfMass", centerOfMass);
    reader.Ref("thrusterParticleSystem", thrusterParticleSystem);
    reader.Ref("body", body);
    reader.RefList("wheelSRs", wheelSRs);
    reader.Read("wheelSprites", wheelSprites);
    reader.Read("frontWheelSprites", frontWheelSprites);
    reader.Ref("turbo", turbo);
    reader.RefList("armors", armors);
    reader.Ref("hook", hook);
    reader.Read("upgradedHookSprite", upgradedHookSprite);
    reader.Ref("gun", gun);
    reader.RefList("wheelParticleSystems", wheelParticleSystems);
    reader.Ref("engineParticleSystem", engineParticleSystem);
    reader.Ref("engineSound", engineSound);
    reader.Ref("turboSound", turboSound);
    reader.Read("engineVolume", engineVolume);
}

const CarData* CarController::Data() const { return carPrototypeData ? &carPrototypeData->carData : nullptr; }

// ---- Set-up from the saved upgrade levels ----

void CarController::SetCar()
{
    const CarData* data = Data();
    if (!data || !GameDataManager::I) return;
    const int32_t id = data->carId;
    ApplyUpgradeLooks(id);
    // The tutorial lends a level 1 turbo whatever the saved level is. The same number goes on to
    // ApplyFigures, so the lent turbo has working figures too.
    int32_t turboLevel = GameDataManager::ShowTutorial() ? 1 : GameDataManager::I->GetCarUpgradeLevel(id, Upgrade::Turbo);
    if (turbo && turboLevel != 0) turbo->SetActive(true);
    if (gun && GameDataManager::I->GetCarUpgradeLevel(id, Upgrade::Weapon) != 0) gun->gameObject().SetActive(true);
    ApplyFigures(*data, id, turboLevel);
}

void CarController::ApplyUpgradeLooks(int32_t carId)
{
    const GameDataManager& progress = *GameDataManager::I;
    const int armor = progress.GetCarUpgradeLevel(carId, Upgrade::Armor);
    // Armor pieces add up, one for each level: level 2 shows the first two.
    for (int i = 0; i < armor && i < static_cast<int>(armors.size()); ++i) {
        if (armors[static_cast<size_t>(i)]) armors[static_cast<size_t>(i)]->SetActive(true);
    }
    if (armor == 3 && hook && !upgradedHookSprite.empty()) hook->SetSprite(upgradedHookSprite);

    const int tire = progress.GetCarUpgradeLevel(carId, Upgrade::Tire);
    // Tire level 0 keeps the pictures the wheels were authored with.
    if (tire < 1) return;
    for (size_t i = 0; i < wheelSRs.size(); ++i) {
        SpriteRenderer* wheel = wheelSRs[i];
        if (!wheel) continue;
        // The last wheel in the list is the front one; it falls back to the common pictures when
        // it has none of its own.
        bool front = i + 1 == wheelSRs.size();
        const auto& pictures = front && !frontWheelSprites.empty() ? frontWheelSprites : wheelSprites;
        if (!pictures.empty()) wheel->SetSprite(At(pictures, tire - 1));
        if (carId == 5) {
            // The scale is multiplied in place, so it grows by 8% with each call.
            Vector3& scale = wheel->transform().localScale;
            scale = {scale.x * 1.08f, scale.y * 1.08f, scale.z};
        }
    }
}

void CarController::ApplyFigures(const CarData& data, int32_t carId, int32_t turboLevel)
{
    const GameDataManager& progress = *GameDataManager::I;
    auto level = [&](Upgrade kind) { return progress.GetCarUpgradeLevel(carId, kind); };

    // A static that outlives this car, so each set-up has to write it anew.
    WaterSlowdownRatio = At(data.waterSlowdownRatio, level(Upgrade::Tire));
    torqueForce = At(data.torqueForces, level(Upgrade::Weight));
    acceleration = At(data.accelerations, level(Upgrade::Engine));
    fuelBurnRate = At(data.fuelBurnRates, level(Upgrade::Engine));
    steadyFuelBurnRate = progress.IsFullyUpgraded(carId) ? fullyUpgradedSteadyBurn : data.steadyFuelBurnRate;
    hillAccelerationCoef = At(data.hillAccelerationCoefs, level(Upgrade::Tire));
    ArmorCoef = At(data.armorCoefs, level(Upgrade::Armor));
    if (gun) gun->bullets = static_cast<int>(At(data.ammunations, level(Upgrade::Weapon)));
    // The tank starts full, and the maximum is kept for the low-fuel test in UseFuel.
    maxFuelAmount = fuelAmount = At(data.fuelAmounts, level(Upgrade::Fuel));
    LevelController::obstacleWeightsCoef = At(data.weightCoefs, level(Upgrade::Weight));
    maxSpeed = At(data.maxSpeeds, level(Upgrade::Transmission));
    WheelRatioRear = data.wheelRatioRear;
    WheelRatioFront = data.wheelRatioFront;
    rearWheels = data.rearWheels;
    turboAcceleration = At(data.turboAccelerations, turboLevel);
    turboSpeed = At(data.turboSpeeds, turboLevel);
    maxTurboAmount = turboAmount = At(data.turboAmounts, turboLevel);

    // A 0 in the table marks the axle that is not driven.
    if (WheelRatioRear == 0.0f) {
        // The driven axle takes the whole ratio, while the other keeps its 0, which
        // UpdateGroundState and GetGroundedWheelsRatio test later.
        WheelRatioFront = 1.0f;
    } else if (WheelRatioFront == 0.0f) {
        WheelRatioRear = 1.0f;
    }
    // Drive fades the turbo's push to nothing at turboSpeed, so that has to lie above maxSpeed: a
    // maxSpeed of 20 with a turboSpeed of 15 gives 30.
    if (turboSpeed <= maxSpeed) turboSpeed = maxSpeed + 10.0f;
    isEnoughFuel = true;
    isEnoughTurbo = turboLevel != 0;
    // Three percent of top speed, the base that StallLimit raises: a maxSpeed of 20 gives 0.6.
    slowSpeedLimit = maxSpeed * 0.03f;
    accelerationToHill = acceleration + hillAccelerationCoef;
}

void CarController::SetWheelParticlesColor(const std::vector<Color>& groundColor)
{
    if (groundColor.empty()) return;
    Gradient gradient;
    for (size_t i = 0; i < groundColor.size(); ++i) {
        // Spreads the colors evenly from 0 to 1: three of them sit at 0, 0.5 and 1. A single color
        // sits at 0, which avoids a division by zero.
        float t = groundColor.size() > 1 ? static_cast<float>(i) / static_cast<float>(groundColor.size() - 1) : 0.0f;
        gradient.keys.push_back({t, groundColor[i]});
    }
    for (ParticleSystem* dust : wheelParticleSystems) {
        // Each wheel draws its own random point on the gradient, so their shades can differ.
        if (dust) dust->startColor = Gradient::Solid(gradient.Evaluate(Random::value()));
    }
}

// ---- First frame ----

// Joints live on the body, one per wheel; a template may leave the list to be matched here.
void CarController::FindWheelJoints()
{
    // A list filled in by the template wins over the search.
    if (!wheelJoints.empty() || !body) return;
    for (Rigidbody2D* wheel : wheelRigidbodies) {
        WheelJoint2D* found = nullptr;
        for (const auto& component : body->gameObject().Components()) {
            auto* joint = dynamic_cast<WheelJoint2D*>(component.get());
            if (joint && joint->connectedBody() == wheel) found = joint;
        }
        // A wheel without a joint adds a null, which keeps joint and wheel at the same index. Code
        // that uses the list has to test for it.
        wheelJoints.push_back(found);
    }
}

void CarController::Awake() { FindWheelJoints(); }

void CarController::Start()
{
    // Only these layers count as ground for the wheel rays.
    probeMask = Layers::Mask(Layers::ROAD, Layers::OBSTACLE, Layers::BEAM, Layers::HANGINGZOMBINEBONE,
                             Layers::CONTAINER, Layers::WRECK, Layers::TREE);
    if (!wheelColliders.empty() && wheelColliders[0]) {
        // The wheel's scaled radius plus 30%, so a ray from its center reaches a little past the
        // tire: radius 0.5 at scale 1 gives 0.65.
        wheelSize = wheelColliders[0]->radius() * wheelColliders[0]->transform().localScale.x *
                    transform().localScale.x * 1.3f;
    }
    // Set before the coroutine starts, because its loop ends as soon as the flag is false.
    checkDistance = true;
    StartCoroutine(GroundProbe());
    if (body && centerOfMass) body->SetCenterOfMass(centerOfMass->localPosition);
    PlayEngineSound();
    carDirection = Vector3::Zero();
}

// ---- Ground probe ----

Routine CarController::GroundProbe()
{
    // One empty hit for each wheel, so the ground tests can run before the first probe and find no
    // contact.
    hits.assign(wheelRigidbodies.size(), RaycastHit2D{});
    while (checkDistance) {
        co_await EndOfFrame();
        // StopCar may have cleared the flag during the wait.
        if (!checkDistance) break;
        ProbeWheels();
    }
}

void CarController::ProbeWheels()
{
    for (size_t i = 0; i < wheelRigidbodies.size() && i < hits.size(); ++i) {
        if (!wheelRigidbodies[i]) continue;
        Vector2 origin = wheelRigidbodies[i]->position();
        // Straight down comes first. Only if that misses is the car's own downward direction
        // tried, which can find the surface under a steeply tilted car.
        hits[i] = Physics2D::Raycast(origin, {0.0f, -1.0f}, wheelSize, probeMask);
        if (!hits[i]) hits[i] = Physics2D::Raycast(origin, -transform().up(), wheelSize, probeMask);
        UpdateWheelDust(i);
    }
    // Runs after the loop, since it compares the hits of different wheels.
    UpdateGroundState();
}

void CarController::UpdateWheelDust(size_t wheel)
{
    if (wheel >= wheelParticleSystems.size() || !wheelParticleSystems[wheel]) return;
    ParticleSystem& dust = *wheelParticleSystems[wheel];
    const RaycastHit2D& hit = hits[wheel];
    // Stays 0 in the air, on beams and obstacles and at a spin of 80 or less, which ends the dust.
    float rate = 0.0f;
    if (hit) {
        dust.transform().SetPosition(Vector3(hit.point.x, hit.point.y, dust.transform().position().z));
        float spin = std::fabs(wheelRigidbodies[wheel]->angularVelocity());
        int layer = hit.collider->gameObject().layer;
        // A spin of 100 gives a rate of 2.
        if (spin > 80.0f && layer != Layers::BEAM && layer != Layers::OBSTACLE) rate = spin / 50.0f;
    }
    dust.rateOverTime = rate;
}

void CarController::UpdateGroundState()
{
    // Chooses the drive direction from the wheels that touch. With both end wheels down it is the
    // vector between their contact points, whose length also scales the push in Drive; a single
    // contact gives a unit tangent. A car with one driven axle is grounded only if that axle
    // touches or both end wheels do.
    if (hits.empty()) return;
    const RaycastHit2D& first = hits.front();
    const RaycastHit2D& last = hits.back();
    auto set = [this](bool grounded, Vector2 ground) {
        isGrounded = grounded;
        carDirection = grounded ? Vector3(ground) : Vector3::Zero();
    };
    const bool bothAxles = WheelRatioRear != 0.0f && WheelRatioFront != 0.0f;
    const bool rearDriven = WheelRatioFront == 0.0f;
    if (first && last) {
        set(true, last.point - first.point);
    } else if (bothAxles) {
        if (first) {
            set(true, Tangent(first));
        } else if (last) {
            set(true, Tangent(last));
        } else {
            set(false, {});
        }
    } else if (rearDriven) {
        // With two rear wheels the line between their contacts gives the slope; if the second
        // hangs free, the first one's tangent has to do.
        if (first && rearWheels == 2 && hits.size() > 1) {
            set(true, hits[1] ? hits[1].point - first.point : Tangent(first));
        } else if (first) {
            set(true, Tangent(first));
        } else {
            set(false, {});
        }
    } else {
        // A front-driven car looks at the second wheel here, so a touching rear wheel alone gives
        // it no grip.
        if (hits.size() > 1 && hits[1]) {
            set(true, Tangent(hits[1]));
        } else {
            set(false, {});
        }
    }
    // A code for GetGroundedWheelsRatio: 12 for both ends, 1 for the rear alone, 2 for the front
    // alone, 0 for neither. Cars with one driven axle leave it as it was.
    if (bothAxles) groundedWheels = first && last ? 12 : first ? 1 : last ? 2 : 0;
}

float CarController::GetGroundedWheelsRatio() const
{
    // One driven axle has the full ratio. With shares of 0.6 and 0.4, a car standing on its rear
    // wheels alone gets 0.6.
    if (WheelRatioRear == 0.0f || WheelRatioFront == 0.0f) return 1.0f;
    if (groundedWheels == 1) return WheelRatioRear;
    if (groundedWheels == 2) return WheelRatioFront;
    return 1.0f;
}

// ---- Input ----

void CarController::GasDown()
{
    if (LevelController::gameLost) return;
    if (firstStart) {
        // The first press starts the run: until then FixedUpdate stops early and the other
        // controls are ignored.
        firstStart = false;
        if (Run()) Run()->StartTimer();
        for (WheelJoint2D* joint : wheelJoints) {
            // From here on Drive moves the car by pushing its body, so the joint motors are
            // switched off.
            if (joint) joint->SetUseMotor(false);
        }
    }
    if (!isEnoughFuel) {
        if (Run()) Run()->ShowNoFuelText();
        return;
    }
    direction = 1;
}

void CarController::GasUp()
{
    if (LevelController::gameLost || firstStart) return;
    direction = 0;
    // While this flag is set CheckStall lets a slow car be, so letting go of the gas is what makes
    // slowness count.
    firstTimeSlowText = false;
}

void CarController::TurboDown()
{
    if (LevelController::gameLost || firstStart) return;
    if (!isEnoughTurbo) {
        if (Run()) Run()->ShowNoTurboText();
        return;
    }
    // A repeated press during a burn does not start the sound again.
    if (!isTurboEnabled && SoundOn()) PlayTurboSound();
    isTurboEnabled = true;
    if (thrusterParticleSystem) {
        thrusterParticleSystem->loop = true;
        thrusterParticleSystem->Play();
    }
    // Turbo takes the place of gas. When it ends the car coasts until GasDown sets the direction
    // again.
    direction = 0;
}

void CarController::TurboUp()
{
    if (LevelController::gameLost || firstStart) return;
    if (thrusterParticleSystem) thrusterParticleSystem->Stop();
    // Has to be tested before the flag is cleared below, or the sound would never fade.
    if (isTurboEnabled && SoundOn()) StopTurboSound();
    isTurboEnabled = false;
}

void CarController::RotateLeftDown()
{
    // A turn needs some fuel or turbo left. RotateUp does not ask for it, so a turn held while the
    // tank runs dry can still be ended.
    if (!LevelController::gameLost && !firstStart && (isEnoughFuel || isEnoughTurbo)) torqueDirection = 1;
}

void CarController::RotateRightDown()
{
    if (!LevelController::gameLost && !firstStart && (isEnoughFuel || isEnoughTurbo)) torqueDirection = -1;
}

void CarController::RotateUp()
{
    if (!LevelController::gameLost && !firstStart) torqueDirection = 0;
}

// ---- Physics step ----

float CarController::Speed() const { return body ? body->velocity().Magnitude() : 0.0f; }

// Wrapped into 0 to 360, so a nose 10 degrees down reads as 350 and does not pass for a hill in
// PowerGrowth.
float CarController::Angle() const { return Mathf::Repeat(body ? body->rotation() : 0.0f, 360.0f); }

void CarController::PowerDecay(float dt)
{
    if (power > 0.0f) {
        // Power fades at half the rate it grows on the flat: acceleration 10 and a step of 0.02 s
        // take away 0.1. The last step may end below zero, and the next call sets that to 0.
        power += -0.5f * acceleration * dt;
    } else if (power < 0.0f) {
        power = 0.0f;
    }
}

void CarController::PowerGrowth(float dt)
{
    float angle = Angle();
    // A nose raised by 20 to 80 degrees counts as climbing and uses the hill figure.
    if (angle > 20.0f && angle < 80.0f) {
        power += accelerationToHill * dt;
        // In water a climb gets a small extra share: a coefficient of 0.98 adds 2% of the step's
        // growth.
        if (isInWater) power += accelerationToHill * dt * (1.0f - (Data() ? Data()->waterDeccelerationCoef : 0.98f));
        // If a negative hill coefficient outweighs the acceleration, power stops at 0 instead of
        // pushing the car backwards.
        if (power < 0.0f) power = 0.0f;
    } else {
        power += acceleration * dt;
    }
}

void CarController::FixedUpdate()
{
    if (!body) return;
    const float dt = Time::fixedDeltaTime;
    const float speed = Speed();
    if (LevelController::gameLost && speed > 0.0f) {
        PowerDecay(dt);
        // Each step keeps 96.5% of the velocity, so after 20 steps about half is left.
        body->SetVelocity(body->velocity() * 0.965f);
    }
    // The pitch is 0.8 at rest and nears 1.1 at top speed. Horizontal velocity keeps its sign, so
    // rolling backwards lowers it.
    if (speed < maxSpeed && engineSound && maxSpeed > 0.0f) engineSound->SetPitch(body->velocity().x / maxSpeed * 0.3f + 0.8f);
    if (LevelController::gameLost || firstStart) return;

    // Rotate adds to the flip angles first, so CountFlips judges them with this step included.
    Rotate(dt);
    CountFlips();
    if (isGrounded && Data()) {
        // Moves the ratio a part of the way each step, so losing an axle's grip is felt gradually:
        // 0.02 s against 2 s closes 1% of the gap. The lower bound avoids a division by zero.
        actualWheelRatio = Mathf::LerpUnclamped(actualWheelRatio, GetGroundedWheelsRatio(),
                                                dt / std::max(Data()->timeToMaxSpeed, 1e-3f));
    }
    CountAirTime(dt);
    Drive(dt);
    // The flag is set inside the coroutine and keeps later steps from starting a second wait.
    if (!isEnoughTurbo && !isEnoughFuel && !waitingUntilMoving) StartCoroutine(WaitUntilStopped());
    CheckStall();
}

bool CarController::AnyWheelOnTheRoad() const
{
    return std::any_of(hits.begin(), hits.end(), [](const RaycastHit2D& hit) { return static_cast<bool>(hit); });
}

void CarController::Rotate(float dt)
{
    // Any wheel on the road counts, driven or not: a car on its back wheels is not flying.
    const bool onTheRoad = isBodyTouchingGround || AnyWheelOnTheRoad();
    const float torque = static_cast<float>(torqueForce) * (onTheRoad && Data() ? Data()->groundTorqueCoef : 1.0f);
    if (torqueDirection == -1) {
        // The angle is taken before the spin is zeroed below. Turning this way is negative, so the
        // sum falls towards the -200 that CountFlips looks for.
        frontflipAngle += body->angularVelocity() * dt;
        body->AddTorque(-torque);
        // Clearing the spin on each step keeps it from building up while the button is held.
        body->SetAngularVelocity(0.0f);
        // Turning one way discards the progress of a flip the other way.
        backflipAngle = 0.0f;
    } else if (torqueDirection == 1) {
        backflipAngle += body->angularVelocity() * dt;
        body->AddTorque(torque);
        body->SetAngularVelocity(0.0f);
        frontflipAngle = 0.0f;
    }
}

void CarController::CountFlips()
{
    if (isGrounded || isBodyTouchingGround) {
        // Landing discards an unfinished flip. In the air each 200 degrees counts and starts again
        // from zero, so one long turn of 450 degrees scores twice.
        frontflipAngle = backflipAngle = 0.0f;
    } else if (backflipAngle > 200.0f) {
        QuestManager::PotentionallyProgressedInQuest(1, {QT::EXTRA_1});
        frontflipAngle = backflipAngle = 0.0f;
    } else if (frontflipAngle <= -200.0f) {
        QuestManager::PotentionallyProgressedInQuest(1, {QT::EXTRA_2});
        frontflipAngle = backflipAngle = 0.0f;
    }
}

void CarController::CountAirTime(float dt)
{
    if (isGrounded || isBodyTouchingGround) {
        airTime = 0.0f;
    } else if (detectAirTime) {
        airTime += dt;
        if (airTime >= 1.0f) {
            // Switched off at the first full second, so the rest of a long flight scores nothing
            // more.
            detectAirTime = false;
            QuestManager::PotentionallyProgressedInQuest(1, {QT::EXTRA_3});
        }
    }
}

void CarController::Drive(float dt)
{
    const float speed = Speed();
    const CarData* data = Data();
    if (isTurboEnabled && isEnoughTurbo) {
        // Points from the rear wheel to the front one. Its length is the wheelbase over 2.5, so a
        // wheelbase of 2.5 gives a unit vector.
        Vector2 axis = (wheelRigidbodies.back()->position() - wheelRigidbodies.front()->position()) / 2.5f;
        // The push shrinks with speed: 15 out of a turboSpeed of 30 leaves half. The floor of 0
        // keeps it from braking a faster car. No ground is needed, so turbo also works in the air.
        body->AddForce(axis * turboAcceleration * std::max(0.0f, 1.0f - speed / turboSpeed));
        UseTurbo(dt);
        UseFuel(steadyFuelBurnRate, dt);
    } else if (direction == 0) {
        // Coasting slows the car only on the ground; in the air its velocity and power are left
        // alone.
        if (speed > 0.0f && isGrounded && data) {
            PowerDecay(dt);
            body->SetVelocity(body->velocity() * (isInWater ? data->waterDeccelerationCoef : data->deccelerationCoef));
        }
        UseFuel(steadyFuelBurnRate, dt);
    } else if (isEnoughFuel) {
        // A maxSpeed of 20, a water ratio of 0.5 and a pool force of 10 give 15; with a wheel
        // ratio of 0.6 the cap becomes 9.
        float cap = (isInWater ? maxSpeed - WaterSlowdownRatio * waterSlowdownForce : maxSpeed) * actualWheelRatio;
        // At or above the cap on the ground, power neither grows nor fades and no push is given,
        // yet fuel still burns.
        if (speed < cap && isGrounded) {
            PowerGrowth(dt);
            Vector2 force = Vector2(carDirection) * power * actualWheelRatio;
            body->AddForce(force);
            // Holds the largest push so far, a force and not a speed.
            maxReachedSpeed = std::max(maxReachedSpeed, force.Magnitude());
        } else if (!isGrounded) {
            PowerDecay(dt);
        }
        UseFuel(fuelBurnRate, dt);
    }
}

void CarController::UseTurbo(float dt)
{
    if (!isEnoughTurbo) return;
    // The step that uses up the turbo may leave the amount below zero; the next call sets it to 0
    // and ends the burn.
    if (turboAmount > 0.0f) {
        float burn = Data() ? Data()->turboBurnRate : 1.0f;
        turboAmount -= burn * dt * Time::timeScale;
    } else {
        if (thrusterParticleSystem && thrusterParticleSystem->isPlaying()) {
            thrusterParticleSystem->Stop();
            if (SoundOn()) StopTurboSound();
        }
        turboAmount = 0.0f;
        isEnoughTurbo = false;
        isTurboEnabled = false;
        if (Run()) Run()->ShowNoTurboText();
    }
    // Lit from a quarter downwards: a maximum of 40 lights it at 10. The test on the maximum
    // avoids a division by zero for cars without turbo.
    if (maxTurboAmount > 0.0f && turboAmount / maxTurboAmount <= 0.25f && Run()) Run()->ShowLowTurboLight();
}

void CarController::UseFuel(float rate, float dt)
{
    if (!isEnoughFuel) return;
    if (fuelAmount > 0.0f) {
        fuelAmount -= dt * rate * Time::timeScale;
    } else {
        fuelAmount = 0.0f;
        // Releases the gas for the player, so Drive goes on to coast.
        direction = 0;
        isEnoughFuel = false;
        if (Run()) Run()->ShowNoFuelText();
    }
    if (maxFuelAmount > 0.0f && fuelAmount / maxFuelAmount <= 0.25f && Run()) Run()->ShowLowFuelLight();
}

// ---- Stall and out-of-fuel ----

float CarController::StallLimit() const
{
    // With a base of 0.6, water raises the limit to 1.14, and having neither fuel nor turbo there
    // raises it to 2.28.
    float limit = slowSpeedLimit;
    if (isInWater) limit *= 1.9f;
    if (!isEnoughFuel && !isEnoughTurbo) limit *= 2.0f;
    return limit;
}

void CarController::CheckStall()
{
    const float speed = Speed();
    const float limit = StallLimit();
    if (speed >= limit || stallTimerRunning) {
        // The first time the car passes the limit only arms the check; from then on slowing down
        // brings the warning.
        if (firstTimeSlowText && speed > limit) {
            firstTimeSlowText = false;
            return;
        }
        if (speed > limit && Run()) Run()->HideTooSlowText();
    } else if (!firstTimeSlowText && !GameDataManager::ShowTutorial()) {
        if (Run()) Run()->ShowTooSlowText();
        // Sets stallTimerRunning, which keeps the next steps from starting another timer.
        StartCoroutine(StallTimer());
    }
}

Routine CarController::StallTimer()
{
    stallTimerRunning = true;
    stallTimerStopped = false;
    float timer = 0.0f;
    // Gas, a turn or enough speed ends the timer without a loss, and a later stall starts again
    // from zero.
    while (Speed() < StallLimit() && !stallTimerStopped && direction == 0 && torqueDirection == 0 &&
           !GameDataManager::ShowTutorial()) {
        // With nothing left to burn the timer ends after this pass and leaves the loss to
        // WaitUntilStopped.
        if (!isEnoughFuel && !isEnoughTurbo) stallTimerStopped = true;
        timer += Time::deltaTime;
        if (timer > stallSeconds) {
            stallTimerStopped = true;
            if (Run()) Run()->GameLost();
        }
        co_await NextFrame();
    }
    stallTimerRunning = false;
}

Routine CarController::WaitUntilStopped()
{
    // Only this routine's own end follows: once the speed is down to 0.4 the run is lost.
    waitingUntilMoving = true;
    while (Speed() > stoppedSpeed) co_await NextFrame();
    if (Run()) Run()->GameLost();
}

// ---- Run control ----

void CarController::StopCar()
{
    torqueDirection = 0;
    direction = 0;
    isTurboEnabled = false;
    if (thrusterParticleSystem) thrusterParticleSystem->Stop();
    for (ParticleSystem* dust : wheelParticleSystems) {
        if (dust && dust->isPlaying()) dust->Stop();
    }
    // Ends GroundProbe, after which carDirection and isGrounded keep their last values.
    checkDistance = false;
    if (SoundOn()) {
        StopTurboSound();
        StopEngineSound();
    }
}

void CarController::BreakWheel()
{
    // Marks fuel and turbo as spent without touching the amounts. FixedUpdate then starts
    // WaitUntilStopped, so the run is lost once the car has rolled to a stop.
    isEnoughFuel = false;
    isEnoughTurbo = false;
    // The last wheel, the front one, comes off its joint and loses 30% of its speed.
    if (!wheelJoints.empty() && wheelJoints.back()) wheelJoints.back()->SetEnabled(false);
    if (!wheelRigidbodies.empty() && wheelRigidbodies.back()) {
        Rigidbody2D& wheel = *wheelRigidbodies.back();
        wheel.SetAngularVelocity(0.0f);
        wheel.SetVelocity(wheel.velocity() * 0.7f);
    }
    if (engineParticleSystem) engineParticleSystem->Play();
    if (GameDataManager::ShowTutorial() && LevelUIController::I) LevelUIController::I->StopTextAnimation();
}

void CarController::FIXEDUPDATE_GoForwardHalfSpeed()
{
    // Pushes the car along the ground without gas or fuel until it reaches maxSpeedInFinish. Power
    // grows by one fixed step on each call, so this belongs in a physics step.
    if (!body || Speed() >= maxSpeedInFinish) return;
    PowerGrowth(Time::fixedDeltaTime);
    body->AddForce(Vector2(carDirection) * power);
}

void CarController::SetInWaterState(bool state, float force, float gravity)
{
    isInWater = state;
    // Applied on leaving the water too, so the caller has to pass the car's normal scale with a
    // false state.
    if (body) body->SetGravityScale(gravity);
    waterSlowdownForce = force;
    if (state && LevelMusicController::I) LevelMusicController::I->PlayWaterDive();
}

// ---- Collisions of the body ----

void CarController::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!collision.collider) return;
    const int layer = collision.collider->gameObject().layer;
    // Road contact of the body counts as landing for flips and air time even when no wheel
    // touches.
    if (layer == Layers::ROAD) isBodyTouchingGround = true;
    if (layer == Layers::HANGINGZOMBINEBONE) CatchFallingZombie(*collision.collider);
}

// A dropped hanging zombie landing on the car from above counts once as a catch.
void CarController::CatchFallingZombie(const Collider2D& bone)
{
    HangingZombie* zombie = bone.gameObject().GetComponentInParent<HangingZombie>();
    if (!zombie || !zombie->falling || zombie->alreadyTouchedCar || !body) return;
    // A bone lower than the body's position was hit from the side or below, which is no catch.
    if (bone.transform().position().y < body->position().y) return;
    // Marked on the zombie as a whole, so its other bones do not count again.
    zombie->alreadyTouchedCar = true;
    QuestManager::PotentionallyProgressedInQuest(1, {QuestManager::QuestTypes::ZOMBIES_3});
}

void CarController::OnCollisionExit2D(const Collision2D& collision)
{
    if (collision.collider && collision.collider->gameObject().layer == Layers::ROAD) isBodyTouchingGround = false;
}

// ---- Sounds ----

bool CarController::SoundOn() const { return SoundManager::IsSoundEnabled(); }

void CarController::FadeVolume(AudioSource* source, float to, float seconds, bool stopAtEnd)
{
    if (!source) return;
    // Only one fade may run on a source. An old fade-out left running would stop a sound that has
    // just been started again.
    WTween::Kill(TweenTag(*source));
    Tween fade = WTween::To([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, to, seconds)
                     .SetTarget(TweenTag(*source));
    if (stopAtEnd) fade.OnComplete([source] { source->Stop(); });
}

void CarController::PlayEngineSound()
{
    if (!SoundOn() || !engineSound) return;
    engineSound->Play();
    FadeVolume(engineSound, engineVolume * SoundManager::SoundVolume(), 0.6f, false);
}

// A missing source is allowed here, as FadeVolume returns at once for null.
void CarController::StopEngineSound() { FadeVolume(engineSound, 0.0f, 0.6f, true); }

void CarController::PlayTurboSound()
{
    if (!turboSound) return;
    turboSound->Play();
    FadeVolume(turboSound, SoundManager::SoundVolume() * 1.5f, 0.5f, false);
}

void CarController::StopTurboSound() { FadeVolume(turboSound, 0.0f, 0.5f, true); }

} // namespace dh
