#pragma once
#include <string_view>

#include "core/ResultScreenData.h"
#include "platform/scene/Component.h"

namespace dh {

// The run HUD as the run sees it: warnings, lights, counters and the results hand-over.
// The on-screen widgets come with the HUD work; meanwhile each warning reaches the log
// once when it appears, as the HUD ignores repeats.
class LevelUIController : public Component {
public:
    static LevelUIController* I;

    void Awake() override;
    void OnDestroy() override;
    void Init();

    void ShowChestsCollected(float seconds);
    void UpdateBulletCounterText(int bullets);
    void OpenChestWindow();
    void ShowLowFuelLight();
    void ShowLowTurboLight();
    void ShowNoFuelText();
    void ShowNoTurboText();
    void ShowTooSlowText();
    void HideTooSlowTexT();
    void ShowGameLostRS(const ResultScreenData& data);
    void ShowSectionFinishedRS(const ResultScreenData& data);
    void StopTextAnimation();

    bool IsPauseOpen() const { return pauseOpen; }
    void OpenPause();
    void Resume();

    bool tooSlowShown = false;
    bool lowFuelShown = false;
    bool lowTurboShown = false;
    bool noFuelShown = false;
    bool noTurboShown = false;
    int bulletCount = 0;
    bool chestWindowShown = false;

private:
    static void Warn(bool& shown, const char* line);
    static void PressControl(std::string_view name, bool pressed);
    int buttonListener = 0;
    bool pauseOpen = false;
};

} // namespace dh
