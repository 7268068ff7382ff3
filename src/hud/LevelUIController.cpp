#include "hud/LevelUIController.h"

#include "hud/ResultScreenController.h"
#include "platform/input/Input.h"
#include "run/LevelController.h"
#include "vehicle/CarController.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(LevelUIController);

LevelUIController* LevelUIController::I = nullptr;

void LevelUIController::Awake()
{
    if (!I) I = this;
    buttonListener = Input::AddButtonListener([](std::string_view name, bool pressed) { PressControl(name, pressed); });
}

void LevelUIController::OnDestroy()
{
    Input::RemoveButtonListener(buttonListener);
    if (I == this) I = nullptr;
}

// The four drive controls, pressed by fingers, the keyboard or a script alike.
void LevelUIController::PressControl(std::string_view name, bool pressed)
{
    CarController* car = LevelController::I ? LevelController::I->carController : nullptr;
    if (!car) return;
    if (name == "gas") {
        pressed ? car->GasDown() : car->GasUp();
    } else if (name == "turbo") {
        pressed ? car->TurboDown() : car->TurboUp();
    } else if (name == "left") {
        pressed ? car->RotateLeftDown() : car->RotateUp();
    } else if (name == "right") {
        pressed ? car->RotateRightDown() : car->RotateUp();
    }
}

void LevelUIController::Init()
{
    ResultScreenController::Close();
    // A control held while the section loaded (a finger, a key, a script's first line)
    // drives the car once it stands at the start.
    for (const char* control : {"gas", "turbo", "left", "right"}) {
        if (Input::GetButton(control)) PressControl(control, true);
    }
}

void LevelUIController::Warn(bool& shown, const char* line)
{
    if (shown) return;
    shown = true;
    Log::Info(line);
}

void LevelUIController::ShowChestsCollected(float) {}
void LevelUIController::UpdateBulletCounterText(int bullets) { bulletCount = bullets; }
void LevelUIController::OpenChestWindow() { Warn(chestWindowShown, "HUD: first chest found"); }
void LevelUIController::ShowLowFuelLight() { Warn(lowFuelShown, "HUD: low fuel"); }
void LevelUIController::ShowLowTurboLight() { Warn(lowTurboShown, "HUD: low turbo"); }
void LevelUIController::ShowNoFuelText() { Warn(noFuelShown, "HUD: no fuel"); }
void LevelUIController::ShowNoTurboText() { Warn(noTurboShown, "HUD: no turbo"); }
void LevelUIController::ShowTooSlowText() { Warn(tooSlowShown, "HUD: too slow"); }
void LevelUIController::HideTooSlowTexT() { tooSlowShown = false; }
void LevelUIController::StopTextAnimation() {}

void LevelUIController::ShowGameLostRS(const ResultScreenData& data) { ResultScreenController::ShowGameLostRS(data); }
void LevelUIController::ShowSectionFinishedRS(const ResultScreenData& data)
{
    ResultScreenController::ShowSectionFinishedRS(data);
}

void LevelUIController::OpenPause()
{
    pauseOpen = true;
    Time::timeScale = 0.0f;
}

void LevelUIController::Resume()
{
    pauseOpen = false;
    Time::timeScale = 1.0f;
}

} // namespace dh
