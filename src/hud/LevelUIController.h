#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ResultScreenData.h"
#include "platform/scene/Component.h"

namespace dh {

class Button;
class Canvas;
class CanvasGroup;
class CarController;
class DashboardController;
class DriveButton;
class RectTransform;
class Slider;
class Text;
class UIImage;

// The run screen: the driving buttons, the dashboard, the progress bar, the counters, the
// warning banner and lights, and the pause, turbo and chest windows. It hands the run's
// result on to the results screen.
class LevelUIController : public Component {
public:
    static LevelUIController* I;

    // Set in the scene.
    UIImage* distanceBar = nullptr;
    RectTransform* distanceBarActualDistanceMarker = nullptr;
    RectTransform* bestDistanceMarker = nullptr;
    RectTransform* ghostMarker = nullptr;
    std::vector<RectTransform*> distanceBarTents;
    DashboardController* dashboardController = nullptr;
    GameObject* bulletBar = nullptr;
    DriveButton* turboButton = nullptr;
    DriveButton* gasButton = nullptr;
    DriveButton* turnLeftButton = nullptr;
    DriveButton* turnRightButton = nullptr;
    Text* bulletCounterText = nullptr;
    UIImage* fader = nullptr;
    UIImage* tutorialFader = nullptr;
    Text* gasHoldText = nullptr;
    Text* turboHoldText = nullptr;
    Text* leftTurnHoldText = nullptr;
    Text* rightTurnHoldText = nullptr;
    RectTransform* pauseWindow = nullptr;
    Button* pauseBtn = nullptr;
    RectTransform* turboTutorialWindow = nullptr;
    RectTransform* chestOnboardingWindow = nullptr;
    Text* chestWindowAmount = nullptr;
    Text* warningText = nullptr;
    UIImage* warningMask = nullptr;
    GameObject* warningIconFuel = nullptr;
    GameObject* warningIconSpeed = nullptr;
    GameObject* warningIconTurbo = nullptr;
    CanvasGroup* warningLightFuel = nullptr;
    CanvasGroup* warningLightTurbo = nullptr;
    CanvasGroup* chestsCollectedPanel = nullptr;
    Text* chestsCollectedText = nullptr;
    Canvas* uiCanvasScaler = nullptr;
    GameObject* musicBtnOff = nullptr;
    GameObject* soundBtnOff = nullptr;
    Slider* musicSlider = nullptr;
    Slider* soundSlider = nullptr;
    // The windows' buttons.
    Button* continueBtn = nullptr;
    Button* restartBtn = nullptr;
    Button* backToGarageBtn = nullptr;
    Button* musicBtn = nullptr;
    Button* soundBtn = nullptr;
    Button* closeTurboTutorialBtn = nullptr;
    Button* closeChestWindowBtn = nullptr;

    // Computed by the bar set-up.
    float startFillAmount = 0.0f;
    float sectionLevelBarLengthRate = 1.0f;
    float sectionLength = 0.0f;
    float distanceBarLength = 0.0f;
    int chestsOnStart = 0;
    int chestsGoal = 0;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void Init();

    // Driving buttons.
    void GasDown();
    void GasUp();
    void TurboDown();
    void TurboUp();
    void TurnLeft();
    void TurnRight();
    void TurnUp();

    // Counters, lights and the warning banner (1 out of fuel, 2 out of turbo, 3 too slow).
    void ShowChestsCollected(float time);
    void UpdateBulletCounterText(int bullets);
    void ShowLowFuelLight();
    void ShowLowTurboLight();
    void ShowNoFuelText();
    void ShowNoTurboText();
    void ShowTooSlowText();
    void HideTooSlowTexT();
    void ShowWarningText(int id);
    // The warning the banner shows now, 0 for none.
    int ShownWarning() const { return shownWarning; }

    void ShowGameLostRS(const ResultScreenData& data);
    void ShowSectionFinishedRS(const ResultScreenData& data);
    // The results' line on the race with the ghost (nothing when none raced).
    void ShowGhostLead(std::optional<float> metres);

    // Windows.
    void CallPauseMenu();
    void ContinuePlay();
    void RestartGame();
    void BackToGarage();
    void CloseTutorialWindow();
    void OpenChestWindow();
    void CloseChestWindow();
    // Open from the call until the close call (a closing window still slides out).
    bool IsPauseOpen() const { return pauseOpen; }
    bool IsTurboWindowOpen() const { return turboWindowOpen; }
    bool IsChestWindowOpen() const { return chestWindowOpen; }
    // A 4:3 screen (width / height between 1.3 and 1.4) keeps the canvas's width.
    static void MatchScreen(Canvas* canvas);
    // The back key on the run screen, window by window.
    void OnBackKey();

    // Tutorial hints.
    void AnimateText(Text* text);
    void StopTextAnimation(Text* text);
    // The four hold hints at once (the tutorial's broken wheel).
    void StopTextAnimation();
    void AnimateTextWithFade(float delay, RectTransform* buttonRT, Text* text);
    void StopTextAnimationWithFade(RectTransform* buttonRT, Text* text);
    void SlowMotionEffect();
    void StopSlowMotionEffect();
    // The tutorial's turbo button waits invisible and untouchable until the car reaches
    // the turbo hint; then it fades in and takes touches and keys.
    void RevealTurboButton(float seconds);
    // The pulsing "hold" over one control's button ("gas", "turbo", "left", "right").
    void ShowHoldHint(std::string_view control);
    void HideHoldHint(std::string_view control);

    // Sound settings of the pause window.
    void MusicButtonPressed(bool silent);
    void SoundButtonPressed(bool silent);
    void SettingsSliderChangedMusic(float s);
    void SettingsSliderChangedSound(float s);

private:
    struct Control {
        const char* name;
        DriveButton* button;
        void (LevelUIController::*down)();
        void (LevelUIController::*up)();
    };
    std::array<Control, 4> Controls();
    void OnInputButton(std::string_view name, bool pressed);
    void TogglePause();
    void WireButtons();
    void MatchScreen();
    void SetDistanceBar();
    void SetTutorialDistanceBar();
    void PlaceBar(float startFill, float span);
    void SetSoundSettings();
    void CountChests();
    void ShowCarParts();
    void HideTurboButton();
    std::vector<UIImage*> TurboButtonImages() const;
    Text* HoldText(std::string_view control) const;
    void ShowTurboTutorial();
    void UpdateDistanceBar();
    void UpdateGhostMarker();
    void StopCarSounds();
    void RestartCarSounds();
    void LeaveRun();
    void FadeWarningOut();
    CarController* Car() const;
    float CarX() const;
    float StartX() const;

    int inputListener = 0;
    bool pauseOpen = false;
    bool turboWindowOpen = false;
    bool chestWindowOpen = false;
    int shownWarning = 0;
    bool leaving = false;
};

} // namespace dh
