#include "app/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "hud/LevelUIController.h"
#include "hud/ResultScreenController.h"
#include "platform/app/Application.h"
#include "platform/cli/Options.h"
#include "platform/ui/Button.h"
#include "platform/input/Input.h"
#include "platform/loop/GameLoop.h"
#include "platform/math/Mathf.h"
#include "run/LevelController.h"
#include "run/RunReport.h"
#include "vehicle/CarController.h"

namespace dh {

namespace {

int hookId = 0;
bool gasHeld = false;
bool turboHeld = false;
bool leftHeld = false;
bool rightHeld = false;
size_t drivenRun = 0;

// Tilt beyond which the driver counter-steers, in degrees (positive: nose up).
constexpr float groundTilt = 18.0f;  // off the road's own slope
constexpr float airTilt = 12.0f;
constexpr float climbTilt = 14.0f;

} // namespace

void Autopilot::Install()
{
    if (hookId == 0) hookId = GameLoop::AddHook(GameLoop::Stage::AfterFrame, Drive);
}

void Autopilot::Uninstall()
{
    GameLoop::RemoveHook(hookId);
    hookId = 0;
    ReleaseAll();
    drivenRun = 0;
}

void Autopilot::ReleaseAll()
{
    Hold("gas", false, gasHeld);
    Hold("turbo", false, turboHeld);
    Hold("left", false, leftHeld);
    Hold("right", false, rightHeld);
}

void Autopilot::Hold(std::string_view button, bool down, bool& held)
{
    if (down == held) return;
    held = down;
    down ? Input::PressButton(button) : Input::ReleaseButton(button);
}

// Slope of the road under the car in degrees: along its contacts, else under the first
// wheel that touches.
float Autopilot::RoadAngle(const CarController& car)
{
    const Vector3 along = car.carDirection;
    if (along.Magnitude() > 1e-3f) return std::atan2(along.y, along.x) * Mathf::Rad2Deg;
    for (const RaycastHit2D& hit : car.hits) {
        if (hit) return std::atan2(-hit.normal.x, hit.normal.y) * Mathf::Rad2Deg;
    }
    return 0.0f;
}

void Autopilot::SteerUpright(const CarController& car, float tilt)
{
    const bool airborne = !car.AnyWheelOnTheRoad() && !car.isBodyTouchingGround;
    // On the road the car should lie along it: a climb is no reason to lean forward.
    const float off = airborne ? tilt : Mathf::DeltaAngle(RoadAngle(car), tilt);
    const float limit = airborne ? airTilt : groundTilt;
    Hold("right", off > limit, rightHeld);
    Hold("left", off < -limit, leftHeld);
}

// Once the results have counted everything, the garage button goes on, or the game ends
// when it was asked to stop after this many runs.
bool Autopilot::LeaveCountedResults(LevelController* run)
{
    ResultScreenController* results = ResultScreenController::I;
    if (!run || !results || !results->IsOpen()) return false;
    if (results->IsCountingDone() && results->garageButton && results->garageButton->IsInteractable()) {
        run->ClickButton(results->garageButton);
        if (AskedRunsEnded()) Application::Quit();
    }
    return true;
}

bool Autopilot::AskedRunsEnded()
{
    const std::optional<int> asked = Options::Current().runs;
    if (!asked) return false;
    const auto& runs = RunReport::Runs();
    const auto ended = std::count_if(runs.begin(), runs.end(), [](const RunReport::Run& r) { return !r.end.empty(); });
    return ended >= *asked;
}

void Autopilot::Drive()
{
    LevelUIController* hud = LevelUIController::I;
    if (hud && (hud->IsPauseOpen() || hud->IsTurboWindowOpen() || hud->IsChestWindowOpen())) {
        Input::PressBack();
        return;
    }
    LevelController* run = LevelController::I;
    if (LeaveCountedResults(run)) return;
    CarController* car = run ? run->carController : nullptr;
    if (!car || LevelController::gameLost) return;
    // A new run's car has seen none of the presses held for the last one.
    if (RunReport::Runs().size() != drivenRun) {
        drivenRun = RunReport::Runs().size();
        ReleaseAll();
    }

    // Dry of fuel and turbo the car only coasts; a held rotate button would keep it from
    // ever counting as stopped.
    if (!car->isEnoughFuel && !car->isEnoughTurbo) {
        ReleaseAll();
        return;
    }

    const float tilt = Mathf::DeltaAngle(0.0f, car->Angle());
    SteerUpright(*car, tilt);
    const bool climbing = car->isGrounded && tilt > climbTilt;
    const bool turbo = climbing && car->isEnoughTurbo && car->TurboAmount() > 0.0f;
    // The turbo cancels the gas: let go of the gas while it runs, press it again after.
    Hold("turbo", turbo, turboHeld);
    Hold("gas", !turbo, gasHeld);
}

} // namespace dh
