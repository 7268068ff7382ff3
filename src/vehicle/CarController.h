/*
 * Holds the state of one driven car and the calls through which other code steers it, stops it and
 * puts it in water. Template references and most run figures start at null or zero, so they mean
 * little until they have been filled in. Player input comes in as press and release calls, while
 * the water trigger switches the car in and out of its in-water state through SetInWaterState. Top
 * speed, fuel and turbo are private and pass through plain accessors; most other state is public
 * and can be read or changed from outside.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

class AudioSource;
struct CarData;
class CarPrototypeData;
class CircleCollider2D;
class Gun;
class ParticleSystem;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class WheelJoint2D;

// The driven car: turns gas, turbo and rotation input into forces on the body, spends
// fuel and turbo, probes the ground under each wheel and tells the run when it stalls or
// runs dry. Wheel arrays run from the rearmost wheel (0) to the front wheel (last).
class CarController : public Component {
public:
    // Static, so one value serves every car and stays as it was left when a car is destroyed.
    static float WaterSlowdownRatio;

    // Set on the template.
    CarPrototypeData* carPrototypeData = nullptr;
    std::vector<CircleCollider2D*> wheelColliders;
    std::vector<WheelJoint2D*> wheelJoints;
    // WaterCarCollider takes the last entry as the front wheel when it places its ripple, so the
    // order matters outside this class too. With an empty list the ripple is skipped.
    std::vector<Rigidbody2D*> wheelRigidbodies;
    Transform* centerOfMass = nullptr;
    ParticleSystem* thrusterParticleSystem = nullptr;
    // Has to be the rigid body on this component's own object. WaterCarCollider finds the
    // controller through a collider's body and then compares that body with this field, so a null
    // or different body here means the water ignores the car.
    Rigidbody2D* body = nullptr;
    std::vector<SpriteRenderer*> wheelSRs;
    std::vector<std::string> wheelSprites;
    std::vector<std::string> frontWheelSprites;
    GameObject* turbo = nullptr;
    std::vector<GameObject*> armors;
    SpriteRenderer* hook = nullptr;
    std::string upgradedHookSprite;
    Gun* gun = nullptr;
    std::vector<ParticleSystem*> wheelParticleSystems;
    ParticleSystem* engineParticleSystem = nullptr;
    AudioSource* engineSound = nullptr;
    AudioSource* turboSound = nullptr;
    float engineVolume = 0.55f;

    // Run figures, fixed by SetCar.
    float acceleration = 0.0f;
    float hillAccelerationCoef = 0.0f;
    float accelerationToHill = 0.0f;
    // A whole number, unlike the figures around it; GetTorqueForce converts it to float, which is
    // exact up to 16,777,216.
    int32_t torqueForce = 0;
    float fuelBurnRate = 0.0f;
    float steadyFuelBurnRate = 0.0f;
    float turboAcceleration = 0.0f;
    float turboSpeed = 0.0f;
    float ArmorCoef = 1.0f;
    float WheelRatioRear = 0.5f;
    float WheelRatioFront = 0.5f;
    float actualWheelRatio = 1.0f;
    int32_t rearWheels = 1;
    float slowSpeedLimit = 0.0f;
    bool isEnoughFuel = false;
    bool isEnoughTurbo = false;

    // Run state.
    int direction = 0;
    int torqueDirection = 0;
    bool isTurboEnabled = false;
    float power = 0.0f;
    Vector3 carDirection;
    bool isGrounded = false;
    int groundedWheels = 0;
    bool isBodyTouchingGround = false;
    bool checkDistance = false;
    float wheelSize = 0.0f;
    // Held by value, which is why RaycastHit2D.h is included while other physics types are only
    // declared ahead.
    std::vector<RaycastHit2D> hits;
    bool firstStart = true;
    float frontflipAngle = 0.0f;
    float backflipAngle = 0.0f;
    float airTime = 0.0f;
    bool detectAirTime = true;
    float maxReachedSpeed = 0.0f;
    float maxSpeedInFinish = 8.0f;
    bool firstTimeSlowText = true;
    bool stallTimerRunning = false;
    bool waitingUntilMoving = false;
    bool isInWater = false;
    float waterSlowdownForce = 0.0f;

    float MaxSpeed() const { return maxSpeed; }
    void SetMaxSpeed(float value) { maxSpeed = value; }
    // The fuel and turbo maximums have getters but no setters: outside code can change how much is
    // left, not how much fits.
    float MaxFuelAmount() const { return maxFuelAmount; }
    float FuelAmount() const { return fuelAmount; }
    // Stores the value unclamped, as the turbo and top speed setters do. With a maximum of 100,
    // passing 120 leaves 120, and a negative amount is kept as well, so the caller has to keep it
    // in range.
    void SetFuelAmount(float value) { fuelAmount = value; }
    float MaxTurboAmount() const { return maxTurboAmount; }
    float TurboAmount() const { return turboAmount; }
    void SetTurboAmount(float value) { turboAmount = value; }
    float GetTorqueForce() const { return static_cast<float>(torqueForce); }
    int GetGroundedWheels() const { return groundedWheels; }
    // Whether any wheel's probe found the road at its last pass, driven wheel or not.
    bool AnyWheelOnTheRoad() const;
    const CarData* Data() const;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
    void CatchFallingZombie(const Collider2D& bone);

    void SetCar();
    void SetWheelParticlesColor(const std::vector<Color>& groundColor);
    // WaterCarCollider calls this with true when the first body collider enters a pool, passing
    // that pool's force and gravity scale, and with false when the last one leaves, passing force
    // 0 and gravity scale 2. The gravity argument therefore counts on both calls.
    void SetInWaterState(bool state, float force, float gravity);

    void GasDown();
    void GasUp();
    void TurboDown();
    void TurboUp();
    void RotateLeftDown();
    void RotateRightDown();
    void RotateUp();

    void StopCar();
    void BreakWheel();
    void FIXEDUPDATE_GoForwardHalfSpeed();
    void PlayEngineSound();
    void StopEngineSound();
    void PlayTurboSound();
    void StopTurboSound();

    float GetGroundedWheelsRatio() const;
    float Speed() const;
    // Rotation of the body in degrees, 0 to 360 counter-clockwise.
    float Angle() const;

private:
    void FindWheelJoints();
    void ApplyUpgradeLooks(int32_t carId);
    void ApplyFigures(const CarData& data, int32_t carId, int32_t turboLevel);
    // Being a member routine, it works through `this` whenever it resumes after a pause, so the
    // car has to outlive it. The same goes for StallTimer and WaitUntilStopped.
    Routine GroundProbe();
    void ProbeWheels();
    void UpdateWheelDust(size_t wheel);
    void UpdateGroundState();
    void PowerDecay(float dt);
    void PowerGrowth(float dt);
    void Rotate(float dt);
    void CountFlips();
    void CountAirTime(float dt);
    void Drive(float dt);
    void UseTurbo(float dt);
    void UseFuel(float rate, float dt);
    float StallLimit() const;
    void CheckStall();
    Routine StallTimer();
    Routine WaitUntilStopped();
    void FadeVolume(AudioSource* source, float to, float seconds, bool stopAtEnd);
    bool SoundOn() const;

    // These five start at 0, so a ratio such as fuelAmount / maxFuelAmount would be 0 / 0 until
    // the maximum has been set.
    float maxSpeed = 0.0f;
    float maxFuelAmount = 0.0f;
    float fuelAmount = 0.0f;
    float maxTurboAmount = 0.0f;
    float turboAmount = 0.0f;
    uint32_t probeMask = 0;
    bool stallTimerStopped = false;
};

} // namespace dh
