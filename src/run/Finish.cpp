/*
 * Runs the end of a section from the car's crossing to the call of SectionFinished. Cross saves
 * the run's data first, then RotateCar turns the car upright and starts PushCar, which rolls it to
 * the end mark. EmergencyEnd cuts the righting short, and Close can end the sequence from outside.
 * Outside the tutorial these paths meet in CloseSection, and gameLost stays true from the crossing
 * until then.
 */
#include "run/Finish.h"

#include "core/GameDataManager.h"
#include "core/Layers.h"
#include "core/SoundManager.h"
#include "hud/LevelUIController.h"
#include "hud/ResultScreenController.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "run/LevelController.h"
#include "vehicle/CarController.h"

namespace dh {

DH_REGISTER_COMPONENT(Finish);

namespace {

// Accepts 25 degrees either side of upright, so 350 passes and 30 does not. It expects 0 to 360: a
// negative angle would pass at any tilt.
bool IsLevel(float angle) { return angle <= 25.0f || angle >= 335.0f; }

} // namespace

void Finish::OnTriggerEnter2D(Collider2D& other)
{
    Rigidbody2D* body = other.attachedRigidbody();
    GameObject& entering = body ? body->gameObject() : other.gameObject();
    // isFinished keeps further colliders of the same car from crossing again.
    if (entering.layer != Layers::CAR || isFinished) return;
    CarController* crossing = entering.GetComponentInParent<CarController>();
    if (crossing && LevelController::I) Cross(*crossing);
}

void Finish::Cross(CarController& crossing)
{
    car = &crossing;
    ResultScreenController::delay = 1.0f;
    isFinished = true;
    LevelController& run = *LevelController::I;
    run.crossedFinish = this;
    run.SectionFinished_SaveAllData();
    LevelController::gameLost = true;
    if (car->thrusterParticleSystem) car->thrusterParticleSystem->Stop();
    if (car->isTurboEnabled && SoundManager::IsSoundEnabled()) car->StopTurboSound();
    car->isTurboEnabled = false;

    // The tutorial skips righting and rolling, so gameLost is cleared here instead of in
    // CloseSection.
    if (GameDataManager::ShowTutorial()) {
        LevelController::gameLost = false;
        car->BreakWheel();
        run.SectionFinished();
        return;
    }
    if (run.levelUIController) run.levelUIController->ShowChestsCollected(-1.0f);
    rotating = StartCoroutine(RotateCar());
}

Routine Finish::RotateCar()
{
    Log::Info("Rotate Car");
    float torque = car->GetTorqueForce() * 1.3f;
    // Turns the shorter way round: at 90 degrees the torque is negated towards 0, at 270 it stays
    // positive towards 360.
    if (car->Angle() < 180.0f) torque = -torque;
    emergency = StartCoroutine(EmergencyEnd());
    while (!IsLevel(car->Angle())) {
        car->body->AddTorque(torque);
        // Clearing the spin every step keeps it from building up and carrying the car past the
        // level range.
        car->body->SetAngularVelocity(0.0f);
        co_await NextFixedStep();
    }
    car->body->SetAngularVelocity(0.0f);
    // The five seconds cover righting only; left running, the timer would cut into the roll.
    StopCoroutine(emergency);
    Log::Info("Rotate Car after while");
    pushing = StartCoroutine(PushCar());
}

Routine Finish::EmergencyEnd()
{
    co_await WaitSeconds(uprightTimeLimit);
    // Stopped before closing, so righting cannot go on to start a roll in a closed section.
    StopCoroutine(rotating);
    StopCoroutine(pushing);
    CloseSection();
}

// The roll has its own limit too: a car stuck before the end mark still closes the section.
Routine Finish::PushCar()
{
    Log::Info("Push Car");
    ResultScreenController::delay = 0.0f;
    Vector2 velocity = car->body->velocity();
    // Only the forward speed is cut, 20 to 6 for example; vertical motion carries on.
    car->body->SetVelocity({velocity.x * 0.3f, velocity.y});
    GameObject* parent = gameObject().parent();
    GameObject* endMark = parent ? parent->Find("end") : nullptr;
    car->maxSpeedInFinish = 15.0f;
    // Without an "end" object the finish's own x is the goal, so a car already past it closes at
    // once.
    float endX = endMark ? endMark->transform().position().x : transform().position().x;
    float started = Time::time;
    while (car->transform().position().x < endX && Time::time - started < rollTimeLimit) {
        car->FIXEDUPDATE_GoForwardHalfSpeed();
        co_await NextFixedStep();
    }
    Log::Info("Push Car after while");
    StopCoroutine(emergency);
    CloseSection();
}

void Finish::Close()
{
    // Before any crossing there is no car, and the call does nothing.
    if (!car) return;
    StopCoroutine(rotating);
    StopCoroutine(emergency);
    StopCoroutine(pushing);
    CloseSection();
}

void Finish::CloseSection()
{
    car->StopCar();
    LevelController::gameLost = false;
    if (LevelController::I) LevelController::I->SectionFinished();
}

} // namespace dh
