/*
 * Runs the in-level HUD: it turns button, key and slider input into car, pause and volume calls,
 * and shows progress, warnings, hints and windows. Init prepares a section and must follow
 * ReadProperties and Awake, since the buttons are wired once from the references read there. It
 * sizes the distance bar, which LateUpdate then moves from the car's position. The flags for the
 * open windows, together with leaving, decide what pause, the back key and a loss of focus may do.
 * Warning banners share one slot, shownWarning, which stays taken until the banner has faded out.
 */
#include "hud/LevelUIController.h"

#include <cmath>
#include <cstdio>

#include "core/GameData.h"
#include "core/GameDataManager.h"
#include "core/SoundManager.h"
#include "ghost/GhostRun.h"
#include "hud/DashboardController.h"
#include "hud/DriveButton.h"
#include "hud/HudMotion.h"
#include "hud/LevelMusicController.h"
#include "hud/ResultScreenController.h"
#include "hud/VolumeMemory.h"
#include "localization/TextManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "presentation/UIAnimation.h"
#include "run/obstacles/ChestsManager.h"
#include "run/LevelController.h"
#include "vehicle/CarController.h"
#include "vehicle/Gun.h"

namespace dh {

DH_REGISTER_COMPONENT(LevelUIController);

LevelUIController* LevelUIController::I = nullptr;

namespace {

// Darkness behind the pause menu and the turbo tutorial window.
constexpr float kFaderAlpha = 0.75f;
// Darkness behind the chest window, and of the separate fader used by the tutorial hints.
constexpr float kWindowFaderAlpha = 0.65f;
// Delays the darkening of the gas hint, not its text: AnimateTextWithFade starts the text pulse at
// once and hands this delay to the fader.
constexpr float kGasHintDelay = 0.5f;
// The chest window leaves to its own place, 1500 units up, while the other windows here leave to
// HudMotion::Away.
constexpr Vector2 kChestWindowAway{0.0f, 1500.0f};

// May be null when no music controller exists, so callers test it before use.
LevelMusicController* Music() { return LevelMusicController::I; }

void Click()
{
    if (Music()) Music()->PlayClickSound();
}

void PopUp()
{
    if (Music()) Music()->PlayPopUpSound();
}

// The tween id of a banner, for example "WARNING2" for the turbo. The Show and Hide methods must
// build it the same way, because they find a running banner by this string.
std::string WarningTag(int id) { return "WARNING" + std::to_string(id); }

// Ids are 1 for fuel, 2 for turbo and 3 for too slow. Other values would fall through to the
// too-slow text, but ShowWarningText rejects them first.
const std::string& WarningMessage(int id)
{
    if (id == 1) return TextManager::outOfFuelText;
    return id == 2 ? TextManager::outOfTurboText : TextManager::tooSlowText;
}

// Accepts null, so a HUD with some references unset still runs. The small helpers around it follow
// the same rule.
void SetActive(GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

void SetX(RectTransform* rect, float x)
{
    if (rect) rect->anchoredPosition.x = x;
}

// A missing bar counts as width 0, which the bar code tests for before it divides.
float RectWidth(const UIImage* image) { return image ? image->rectTransform().rect().width : 0.0f; }

// The level's sounds slow down and speed up with the tutorial's slow motion.
Tween PitchGlide(float from, float to)
{
    return WTween::Float(from, to, 0.4f, [](float pitch) {
                if (Music()) Music()->SetPitch(pitch);
            })
        .SetUpdate(true);
}

void SetAlpha(Text* text, float alpha)
{
    if (text) text->color.a = alpha;
}

} // namespace

void LevelUIController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("distanceBar", distanceBar);
    reader.Ref("distanceBarActualDistanceMarker", distanceBarActualDistanceMarker);
    reader.Ref("bestDistanceMarker", bestDistanceMarker);
    reader.Ref("ghostMarker", ghostMarker);
    reader.RefList("distanceBarTents", distanceBarTents);
    reader.Ref("dashboardController", dashboardController);
    reader.Ref("bulletBar", bulletBar);
    reader.Ref("turboButton", turboButton);
    reader.Ref("gasButton", gasButton);
    reader.Ref("turnLeftButton", turnLeftButton);
    reader.Ref("turnRightButton", turnRightButton);
    reader.Ref("bulletCounterText", bulletCounterText);
    reader.Ref("fader", fader);
    reader.Ref("tutorialFader", tutorialFader);
    reader.Ref("gasHoldText", gasHoldText);
    reader.Ref("turboHoldText", turboHoldText);
    reader.Ref("leftTurnHoldText", leftTurnHoldText);
    reader.Ref("rightTurnHoldText", rightTurnHoldText);
    reader.Ref("pauseWindow", pauseWindow);
    reader.Ref("pauseBtn", pauseBtn);
    reader.Ref("turboTutorialWindow", turboTutorialWindow);
    reader.Ref("chestOnboardingWindow", chestOnboardingWindow);
    reader.Ref("chestWindowAmount", chestWindowAmount);
    reader.Ref("warningText", warningText);
    reader.Ref("warningMask", warningMask);
    reader.Ref("warningIconFuel", warningIconFuel);
    reader.Ref("warningIconSpeed", warningIconSpeed);
    reader.Ref("warningIconTurbo", warningIconTurbo);
    reader.Ref("warningLightFuel", warningLightFuel);
    reader.Ref("warningLightTurbo", warningLightTurbo);
    reader.Ref("chestsCollectedPanel", chestsCollectedPanel);
    reader.Ref("chestsCollectedText", chestsCollectedText);
    reader.Ref("uiCanvasScaler", uiCanvasScaler);
    reader.Ref("musicBtnOff", musicBtnOff);
    reader.Ref("soundBtnOff", soundBtnOff);
    reader.Ref("musicSlider", musicSlider);
    reader.Ref("soundSlider", soundSlider);
    reader.Ref("continueBtn", continueBtn);
    reader.Ref("restartBtn", restartBtn);
    reader.Ref("backToGarageBtn", backToGarageBtn);
    reader.Ref("musicBtn", musicBtn);
    reader.Ref("soundBtn", soundBtn);
    reader.Ref("closeTurboTutorialBtn", closeTurboTutorialBtn);
    reader.Ref("closeChestWindowBtn", closeChestWindowBtn);
}

void LevelUIController::Awake()
{
    // The first instance keeps the global pointer. A second one alive at the same time does not
    // replace it, and OnDestroy clears the pointer only for its owner.
    if (!I) I = this;
    WireButtons();
    inputListener = Input::AddButtonListener([this](std::string_view name, bool pressed) { OnInputButton(name, pressed); });
}

void LevelUIController::OnDestroy()
{
    // The listener captures this, so it has to be gone before the object is.
    Input::RemoveButtonListener(inputListener);
    if (I == this) I = nullptr;
}

// Ties a control's input name to its button and its two handlers. The table is built afresh on
// each call from the current button pointers. Both leans share TurnUp, which works out for itself
// whether the other one is still held.
std::array<LevelUIController::Control, 4> LevelUIController::Controls()
{
    using L = LevelUIController;
    return {{{"gas", gasButton, &L::GasDown, &L::GasUp},
             {"turbo", turboButton, &L::TurboDown, &L::TurboUp},
             {"left", turnLeftButton, &L::TurnLeft, &L::TurnUp},
             {"right", turnRightButton, &L::TurnRight, &L::TurnUp}}};
}

// A gamepad's Start pauses and resumes. A screen without the button of a control (a bare
// HUD in tools and tests) still takes that control from the keys.
void LevelUIController::OnInputButton(std::string_view name, bool pressed)
{
    if (name == "pause") {
        if (pressed) TogglePause();
        return;
    }
    // A control that has a button is skipped here because its handlers are already wired to that
    // button; running them from both places would apply one press twice.
    for (const Control& control : Controls()) {
        if (name == control.name && !control.button) (this->*(pressed ? control.down : control.up))();
    }
}

void LevelUIController::TogglePause()
{
    // Closing needs no further test. Opening is refused over the turbo window, the chest window or
    // the results, which CallPauseMenu does not check itself.
    if (IsPauseOpen()) {
        ContinuePlay();
    } else if (!IsTurboWindowOpen() && !IsChestWindowOpen() && !(ResultScreenController::I && ResultScreenController::I->IsOpen())) {
        CallPauseMenu();
    }
}

// Each hold button drives through the same calls a finger, a key or a script reaches.
void LevelUIController::WireButtons()
{
    auto hold = [](DriveButton* button, auto down, auto up) {
        if (!button) return;
        button->onDown.AddListener(down);
        button->onUp.AddListener(up);
    };
    for (const Control& control : Controls()) {
        // The handler pointers are copied into the lambdas, since the array that control refers to
        // is a temporary that ends with this loop.
        hold(control.button, [this, down = control.down] { (this->*down)(); }, [this, up = control.up] { (this->*up)(); });
    }
    auto click = [](Button* button, auto action) {
        if (button) button->onClick.AddListener(action);
    };
    click(pauseBtn, [this] { CallPauseMenu(); });
    click(continueBtn, [this] { ContinuePlay(); });
    click(restartBtn, [this] { RestartGame(); });
    click(backToGarageBtn, [this] { BackToGarage(); });
    click(musicBtn, [this] { MusicButtonPressed(false); });
    click(soundBtn, [this] { SoundButtonPressed(false); });
    click(closeTurboTutorialBtn, [this] { CloseTutorialWindow(); });
    click(closeChestWindowBtn, [this] { CloseChestWindow(); });
    if (musicSlider) musicSlider->onValueChanged.AddListener([this](float s) { SettingsSliderChangedMusic(s); });
    if (soundSlider) soundSlider->onValueChanged.AddListener([this](float s) { SettingsSliderChangedSound(s); });
}

CarController* LevelUIController::Car() const { return LevelController::I ? LevelController::I->carController : nullptr; }

// Prepares the HUD for a section. The order matters: the screen is matched before the bar is
// measured, the turbo button is shown or hidden before held controls are synced, and the gas hint
// starts before the sync so that a held gas can end it.
void LevelUIController::Init()
{
    leaving = false;
    // Frees the warning slot, which a fuel banner from the previous run would otherwise still
    // hold.
    shownWarning = 0;
    pauseOpen = turboWindowOpen = chestWindowOpen = false;
    MatchScreen();
    if (GameDataManager::ShowTutorial()) {
        SetTutorialDistanceBar();
    } else {
        SetDistanceBar();
    }
    if (dashboardController) dashboardController->SetDashboard();
    SetSoundSettings();
    // The tutorial does not take part in the chest count, so the totals are not refreshed there.
    if (!GameDataManager::ShowTutorial()) CountChests();
    ShowCarParts();
    ShowTurboTutorial();
    // The first thing the tutorial asks: hold the gas (a gas already held ends it at once).
    if (GameDataManager::ShowTutorial()) AnimateTextWithFade(kGasHintDelay, gasButton ? gasButton->gameObject().rectTransform() : nullptr, gasHoldText);
    // A control held while the section loaded drives the car once it stands at the start.
    for (const Control& control : Controls()) {
        if (control.button) {
            control.button->Sync();
        } else if (Input::GetButton(control.name)) {
            (this->*control.down)();
        }
    }
}

void LevelUIController::MatchScreen()
{
    MatchScreen(uiCanvasScaler);
    // The bar is measured next: lay the screen out for this size first.
    if (uiCanvasScaler) uiCanvasScaler->Layout(Screen::width, Screen::height);
}

// 4:3 screens are too narrow for the authored layout: keep the width instead.
void LevelUIController::MatchScreen(Canvas* canvas)
{
    const float ratio = Screen::aspect();
    // A band rather than an exact 4:3 test: 1024 by 768 gives 1.333 and matches, while 1280 by
    // 1024 (1.25) and 3:2 (1.5) keep the authored setting.
    if (canvas && ratio > 1.3f && ratio < 1.4f) canvas->matchWidthOrHeight = 0.0f;
}

// Lays the whole level out on the bar and places the current section in it. Say the bar is 600
// wide, the level 2000 m and the first two sections 500 m and 800 m: the tents stand at 150 and
// 390. In section 2 the bar starts at 150, a fill of 0.25, and the section spans 240.
void LevelUIController::SetDistanceBar()
{
    const GameDataManager* progress = GameDataManager::I;
    if (!progress) return;
    const GameData& table = progress->gameData;
    const int level = progress->LevelID();
    const int section = progress->SectionID();
    distanceBarLength = RectWidth(distanceBar);
    const float W = distanceBarLength;
    const float D = table.GetLevelDistance(level);
    if (distanceBar) distanceBar->fillAmount = 0.0f;
    SetX(distanceBarActualDistanceMarker, 0.0f);

    std::vector<float> marks;
    float x = 0.0f;
    for (int s = 1; s <= GameData::sectionsPerLevel; ++s) {
        // Marks are running sums, so marks[s - 1] is the end of section s. A level without length
        // leaves them at 0 instead of dividing by zero.
        x += D > 0.0f ? W / D * table.GetSectionDistance(level, s) : 0.0f;
        marks.push_back(x);
    }
    for (size_t i = 0; i < distanceBarTents.size() && i < marks.size(); ++i) SetX(distanceBarTents[i], marks[i]);
    sectionLength = table.GetSectionDistance(level, section);

    // The clamp keeps the index inside marks, which holds one entry per section.
    const int i = Mathf::Clamp(section, 1, GameData::sectionsPerLevel) - 1;
    const float from = i == 0 ? 0.0f : marks[static_cast<size_t>(i - 1)];
    const float span = marks[static_cast<size_t>(i)] - from;
    PlaceBar(W > 0.0f ? from / W : 0.0f, span);
    const float best = progress->GetBestDistance(level, section);
    // Read after PlaceBar, which has just moved this marker to the section's start. Without a
    // marker the same position is worked out from the fill.
    const float markerX = distanceBarActualDistanceMarker ? distanceBarActualDistanceMarker->anchoredPosition.x : W * startFillAmount;
    // Scales the best distance into the section's span: a best of 400 m in an 800 m section
    // spanning 240 from 150 lands at 270, where the car's own marker will be after 400 m.
    if (bestDistanceMarker && sectionLength > 0.0f) SetX(bestDistanceMarker, span / sectionLength * best + markerX);
}

// Stores the two numbers UpdateDistanceBar works from: the fill at the section's start and the
// share of the bar the section covers, such as 240 / 600 = 0.4. It reads distanceBarLength, so the
// bar has to be measured first.
void LevelUIController::PlaceBar(float startFill, float span)
{
    startFillAmount = startFill;
    if (distanceBar) distanceBar->fillAmount = startFill;
    sectionLevelBarLengthRate = distanceBarLength > 0.0f ? span / distanceBarLength : 0.0f;
    SetX(distanceBarActualDistanceMarker, distanceBarLength * startFill);
}

// The tutorial fills the whole bar with one stretch, from fill 0 at a rate of 1, and takes its
// length from the start and finish positions in the scene. It has no best marker.
void LevelUIController::SetTutorialDistanceBar()
{
    distanceBarLength = RectWidth(distanceBar);
    SetX(distanceBarActualDistanceMarker, 0.0f);
    const LevelController* run = LevelController::I;
    // With either end missing the length is 0, and UpdateDistanceBar then leaves the bar alone.
    sectionLength = run && run->startPosition && run->finishPosition
                        ? run->finishPosition->position().x - run->startPosition->position().x
                        : 0.0f;
    startFillAmount = 0.0f;
    if (distanceBar) distanceBar->fillAmount = 0.0f;
    sectionLevelBarLengthRate = 1.0f;
    SetActive(bestDistanceMarker ? &bestDistanceMarker->gameObject() : nullptr, false);
    for (size_t i = 0; i < distanceBarTents.size(); ++i) {
        RectTransform* tent = distanceBarTents[i];
        if (!tent) continue;
        // The first and last tents stay as the two ends of the bar; those between mark section
        // borders, which the tutorial does not have.
        const bool end = i == 0 || i + 1 == distanceBarTents.size();
        tent->gameObject().SetActive(end);
        tent->anchoredPosition.x = i == 0 ? 0.0f : distanceBarLength;
    }
}

void LevelUIController::SetSoundSettings()
{
    // Set without notifying, because the slider handlers would write the volume back and update
    // the remembered one as if the player had moved the slider.
    if (musicSlider) musicSlider->SetValueWithoutNotify(SoundManager::MusicVolume());
    if (soundSlider) soundSlider->SetValueWithoutNotify(SoundManager::SoundVolume());
    SetActive(musicBtnOff, SoundManager::MusicVolume() == 0.0f);
    SetActive(soundBtnOff, SoundManager::SoundVolume() == 0.0f);
}

// Adds up collected and total chests over the level's sections. The collected sum is a snapshot
// from the start of the run; ShowChestsCollected adds the run's own hits to it.
void LevelUIController::CountChests()
{
    const GameDataManager* progress = GameDataManager::I;
    if (!progress) return;
    const int level = progress->LevelID();
    chestsOnStart = chestsGoal = 0;
    for (int s = 1; s <= GameData::sectionsPerLevel; ++s) {
        chestsOnStart += ChestsManager::GetSectionCollectedChests(level, s);
        chestsGoal += ChestsManager::GetSectionTotalChests(level, s);
    }
}

void LevelUIController::ShowCarParts()
{
    const CarController* car = Car();
    // A part counts as fitted when its object exists and is active, not merely when the reference
    // is set.
    const bool turbo = car && car->turbo && car->turbo->activeSelf();
    const bool gun = car && car->gun && car->gun->gameObject().activeSelf();
    if (turboButton) turboButton->gameObject().SetActive(turbo);
    // The tutorial reveals the turbo later, so the button stays active but is made invisible and
    // untouchable for now.
    if (turbo && GameDataManager::ShowTutorial()) HideTurboButton();
    SetActive(bulletBar, gun);
    if (bulletCounterText) bulletCounterText->gameObject().SetActive(gun);
    // gun is true only if both the car and its gun exist, so neither needs another test here.
    if (gun) UpdateBulletCounterText(car->gun->bullets);
}

std::vector<UIImage*> LevelUIController::TurboButtonImages() const
{
    std::vector<UIImage*> images;
    if (turboButton) turboButton->gameObject().GetComponentsInChildren(images, true);
    return images;
}

// Works on the images instead of deactivating the object, so that RevealTurboButton can fade the
// same images in. Raycasts go off too, or the unseen button would still take touches.
void LevelUIController::HideTurboButton()
{
    for (UIImage* image : TurboButtonImages()) {
        image->color.a = 0.0f;
        image->raycastTarget = false;
    }
}

void LevelUIController::RevealTurboButton(float seconds)
{
    for (UIImage* image : TurboButtonImages()) {
        WTween::Fade(*image, 1.0f, seconds).SetUpdate(true);
        image->raycastTarget = true;
    }
    // Comes after the images accept touches again, so that a turbo control already held takes
    // effect, as at the end of Init.
    if (turboButton) turboButton->Sync();
}

// Uses the same names as Controls. An unknown name gives null, which is passed on to the animation
// calls.
Text* LevelUIController::HoldText(std::string_view control) const
{
    if (control == "gas") return gasHoldText;
    if (control == "turbo") return turboHoldText;
    if (control == "left") return leftTurnHoldText;
    if (control == "right") return rightTurnHoldText;
    return nullptr;
}

void LevelUIController::ShowHoldHint(std::string_view control) { AnimateText(HoldText(control)); }
void LevelUIController::HideHoldHint(std::string_view control) { StopTextAnimation(HoldText(control)); }

void LevelUIController::ShowTurboTutorial()
{
    Prefs& prefs = Prefs::Current();
    // The key must exist and be true. It is set to false below as soon as the window is scheduled,
    // so the window comes once for each time the key is set.
    if (prefs.HasKey("showTurboTutorial") && prefs.GetBool("showTurboTutorial")) {
        if (fader) HudMotion::Fade(fader, kFaderAlpha, 0.4f, 1.5f);
        if (turboTutorialWindow) {
            RectTransform* window = turboTutorialWindow;
            // Set at once although the window slides in 1.5 s later, so a pause toggle is already
            // refused during the wait.
            turboWindowOpen = true;
            WTween::AnchorPos(*window, {0.0f, 0.0f}, 0.3f)
                .SetDelay(1.5f)
                .SetUpdate(true)
                .SetId(window->gameObject().GetInstanceID())
                .OnStart([window] {
                    window->gameObject().SetActive(true);
                    PopUp();
                });
        }
        prefs.SetBool("showTurboTutorial", false);
    } else if (fader) {
        HudMotion::Fade(fader, 0.0f, 0.4f, 1.5f);
    }
}

// Falls back to 0 without a run or a start position. CarX falls back to this value without a car,
// which makes the distance driven 0.
float LevelUIController::StartX() const
{
    const LevelController* run = LevelController::I;
    return run && run->startPosition ? run->startPosition->position().x : 0.0f;
}

float LevelUIController::CarX() const
{
    const CarController* car = Car();
    if (!car) return StartX();
    return car->body ? car->body->position().x : car->transform().position().x;
}

void LevelUIController::LateUpdate() { UpdateDistanceBar(); }

void LevelUIController::UpdateDistanceBar()
{
    // Guards the division below and the one in UpdateGhostMarker, which has no test of its own and
    // relies on being called after this line.
    if (!distanceBar || sectionLength <= 0.0f || !Car()) return;
    // Rolling back behind the start counts as 0, and driving past the finish as the full section.
    const float progress = Mathf::Clamp(CarX() - StartX(), 0.0f, sectionLength);
    // With a start fill of 0.25, a rate of 0.4 and 400 of 800 m driven, the fill is 0.25 + 0.5 *
    // 0.4 = 0.45; on a bar 600 wide the marker stands at 270.
    const float fill = Mathf::Clamp01(startFillAmount + progress / sectionLength * sectionLevelBarLengthRate);
    distanceBar->fillAmount = fill;
    SetX(distanceBarActualDistanceMarker, fill * distanceBarLength);
    UpdateGhostMarker();
}

// Uses the same mapping as the car's marker, so the two can be compared by eye. The marker is
// hidden whenever the ghost is absent or reports no distance.
void LevelUIController::UpdateGhostMarker()
{
    const GhostRun* ghost = LevelController::I ? LevelController::I->ghostRun : nullptr;
    const std::optional<float> metres = ghost ? ghost->GhostDistance() : std::nullopt;
    SetActive(ghostMarker ? &ghostMarker->gameObject() : nullptr, metres.has_value());
    if (!metres) return;
    const float progress = Mathf::Clamp(*metres, 0.0f, sectionLength);
    SetX(ghostMarker, Mathf::Clamp01(startFillAmount + progress / sectionLength * sectionLevelBarLengthRate) * distanceBarLength);
}

// Driving buttons.

void LevelUIController::GasDown()
{
    if (GameDataManager::ShowTutorial()) {
        if (tutorialFader && tutorialFader->gameObject().activeSelf()) {
            StopTextAnimationWithFade(gasButton ? gasButton->gameObject().rectTransform() : nullptr, gasHoldText);
        } else {
            StopTextAnimation(gasHoldText);
        }
    }
    if (CarController* car = Car()) car->GasDown();
}

void LevelUIController::GasUp()
{
    if (CarController* car = Car()) car->GasUp();
}

void LevelUIController::TurboDown()
{
    if (GameDataManager::ShowTutorial()) {
        if (tutorialFader && tutorialFader->gameObject().activeSelf()) {
            StopTextAnimationWithFade(turboButton ? turboButton->gameObject().rectTransform() : nullptr, turboHoldText);
        } else {
            StopTextAnimation(turboHoldText);
        }
        // The press is what the slow motion waits for, so time and pitch go back to normal before
        // the car gets the turbo.
        StopSlowMotionEffect();
    }
    if (CarController* car = Car()) car->TurboDown();
}

// The turbo cancels the gas while it burns; a gas still held drives on once it is let go.
void LevelUIController::TurboUp()
{
    CarController* car = Car();
    if (!car) return;
    car->TurboUp();
    if (gasButton && gasButton->IsHeld()) car->GasDown();
}

void LevelUIController::TurnLeft()
{
    if (GameDataManager::ShowTutorial()) StopTextAnimation(leftTurnHoldText);
    if (CarController* car = Car()) car->RotateLeftDown();
}

void LevelUIController::TurnRight()
{
    if (GameDataManager::ShowTutorial()) StopTextAnimation(rightTurnHoldText);
    if (CarController* car = Car()) car->RotateRightDown();
}

// Letting go of one lean while the other is still held leans the other way again.
void LevelUIController::TurnUp()
{
    CarController* car = Car();
    if (!car) return;
    // Clears the lean first; a side still held is then applied again. The reverse order would
    // cancel the lean that should remain.
    car->RotateUp();
    if (turnLeftButton && turnLeftButton->IsHeld()) car->RotateLeftDown();
    if (turnRightButton && turnRightButton->IsHeld()) car->RotateRightDown();
}

// Counters and lights.

void LevelUIController::ShowChestsCollected(float time)
{
    if (chestsCollectedText) {
        chestsCollectedText->text =
            std::to_string(chestsOnStart + LevelController::chestsHit) + "/" + std::to_string(chestsGoal);
    }
    if (!chestsCollectedPanel) return;
    CanvasGroup* panel = chestsCollectedPanel;
    // Stops an earlier showing, whose pending fade-out would otherwise hide the panel during this
    // one.
    WTween::Kill(TweenTag(*panel));
    panel->gameObject().SetActive(true);
    Sequence show = WTween::MakeSequence();
    show.Append(WTween::FadeGroup(*panel, 1.0f, 0.7f)).SetTarget(TweenTag(*panel)).SetUpdate(true);
    // A time of exactly -1 means the panel stays up. With 2 s the showing lasts 0.7 + 2 + 0.6 =
    // 3.3 s.
    if (time != -1.0f) show.AppendInterval(time).Append(WTween::FadeGroup(*panel, 0.0f, 0.6f));
}

void LevelUIController::UpdateBulletCounterText(int bullets)
{
    if (bulletCounterText) bulletCounterText->text = std::to_string(bullets);
}

namespace {

void LightUp(CanvasGroup* light)
{
    // The fade starts from a fully dark light. Once the alpha has risen, repeated calls do
    // nothing, so a caller may report the low state again and again.
    if (light && light->alpha == 0.0f) WTween::FadeGroup(*light, 1.0f, 0.5f).SetUpdate(true);
}

} // namespace

void LevelUIController::ShowLowFuelLight() { LightUp(warningLightFuel); }
void LevelUIController::ShowLowTurboLight() { LightUp(warningLightTurbo); }

void LevelUIController::ShowNoFuelText()
{
    if (!WTween::IsTweening(WarningTag(1))) ShowWarningText(1);
}

void LevelUIController::ShowNoTurboText()
{
    if (!WTween::IsTweening(WarningTag(2))) ShowWarningText(2);
}

void LevelUIController::ShowTooSlowText()
{
    if (!WTween::IsTweening(WarningTag(3))) ShowWarningText(3);
}

// Completes the banner instead of killing it: FadeWarningOut hangs on the callback at its end, and
// a killed banner would leave the mask up and the warning slot taken.
void LevelUIController::HideTooSlowTexT()
{
    if (WTween::IsTweening(WarningTag(3))) WTween::Complete(WarningTag(3));
}

// Shows one banner at a time; a request is dropped, not queued, while another banner holds the
// slot or after the run is lost. With a text the banner fades in for 0.3 s, holds 1.5 s, fades out
// for 0.3 s, and then the mask takes 0.4 s more, about 2.5 s in all.
void LevelUIController::ShowWarningText(int id)
{
    if (LevelController::gameLost || shownWarning != 0 || id < 1 || id > 3) return;
    shownWarning = id;
    if (warningMask) {
        warningMask->gameObject().SetActive(true);
        // The last FadeWarningOut left the group at alpha 0, so it has to be made visible again
        // before the mask fills.
        if (CanvasGroup* group = warningMask->GetComponent<CanvasGroup>()) group->alpha = 1.0f;
        warningMask->fillAmount = 0.0f;
        WTween::FillAmount(*warningMask, 1.0f, 0.3f).SetUpdate(true);
    }
    SetActive(warningIconFuel, id == 1);
    SetActive(warningIconTurbo, id == 2);
    SetActive(warningIconSpeed, id == 3);
    Sequence banner = WTween::MakeSequence();
    banner.SetId(WarningTag(id)).SetUpdate(true);
    if (warningText) {
        warningText->text = WarningMessage(id);
        warningText->gameObject().SetActive(true);
        SetAlpha(warningText, 0.0f);
        banner.Append(WTween::Fade(*warningText, 1.0f, 0.3f));
    } else {
        // Stands in for the text's fade so that the timing stays the same without a text.
        banner.AppendInterval(0.3f);
    }
    // The fuel banner stays up for the rest of the run.
    if (id == 1) return;
    banner.AppendInterval(1.5f);
    if (warningText) banner.Append(WTween::Fade(*warningText, 0.0f, 0.3f));
    banner.AppendCallback([this] { FadeWarningOut(); });
}

// Frees the warning slot last, after the mask is hidden. Freed earlier, a new banner could switch
// the mask on and have this fade switch it off again. Without a group to fade, both steps happen
// at once.
void LevelUIController::FadeWarningOut()
{
    CanvasGroup* group = warningMask ? warningMask->GetComponent<CanvasGroup>() : nullptr;
    if (!group) {
        SetActive(warningMask ? &warningMask->gameObject() : nullptr, false);
        shownWarning = 0;
        return;
    }
    GameObject* mask = &warningMask->gameObject();
    WTween::FadeGroup(*group, 0.0f, 0.4f).SetUpdate(true).OnComplete([this, mask] {
        mask->SetActive(false);
        shownWarning = 0;
    });
}

namespace {

// The run's closing line: the metres driven and the coins apart.
void LogRunEnd(const ResultScreenData& data, bool finished)
{
    char metres[32];
    // One decimal, so 1234.56 is logged as "1234.6 m". The size limit cuts an overlong number
    // short instead of writing past the buffer.
    std::snprintf(metres, sizeof metres, "%.1f m", data.distance);
    Log::Info(std::string(finished ? "section finished" : "run lost") + ": " + metres + ", " +
              std::to_string(data.totalCoins) + " coins (" + std::to_string(data.distanceCoins) + " for the distance, " +
              std::to_string(data.zombieCoins) + " for zombies, " + std::to_string(data.chestCoins) + " for chests)");
}

} // namespace

void LevelUIController::ShowGameLostRS(const ResultScreenData& data)
{
    // The log line is written even when there is no result screen to show.
    LogRunEnd(data, false);
    if (ResultScreenController::I) ResultScreenController::I->ShowGameLostRS(data);
}

void LevelUIController::ShowSectionFinishedRS(const ResultScreenData& data)
{
    LogRunEnd(data, true);
    if (ResultScreenController::I) ResultScreenController::I->ShowSectionFinishedRS(data);
}

void LevelUIController::ShowGhostLead(std::optional<float> metres)
{
    if (ResultScreenController::I) ResultScreenController::I->ShowGhostLead(metres);
}

// Windows.

void LevelUIController::StopCarSounds()
{
    CarController* car = Car();
    if (!car || !SoundManager::IsSoundEnabled()) return;
    car->StopEngineSound();
    car->StopTurboSound();
}

// Asks for the sound setting again at this moment, since it may have changed in the pause menu:
// sound switched off there stays silent, and sound switched on there starts the engine. The turbo
// sound returns only if the turbo is still burning.
void LevelUIController::RestartCarSounds()
{
    CarController* car = Car();
    if (!car || !SoundManager::IsSoundEnabled()) return;
    car->PlayEngineSound();
    if (car->isTurboEnabled) car->PlayTurboSound();
}


void LevelUIController::OnApplicationFocus(bool focused)
{
    const bool resultsShown = ResultScreenController::I && ResultScreenController::I->IsOpen();
    // Losing focus pauses the run, but gaining it back does not resume; the player has to
    // continue. Unlike TogglePause, this may open the pause over the turbo or chest window.
    if (!focused && !resultsShown && !IsPauseOpen() && !leaving) CallPauseMenu();
}

// Acts on one window per press. Since a loss of focus can put the pause over another window, the
// order counts: results, turbo tutorial, pause, chest window, and with none of them open the key
// pauses.
void LevelUIController::OnBackKey()
{
    if (ResultScreenController::I && ResultScreenController::I->IsOpen()) {
        ResultScreenController::I->BackToGarageFromResultScreen();
    } else if (IsTurboWindowOpen()) {
        CloseTutorialWindow();
    } else if (IsPauseOpen()) {
        ContinuePlay();
    } else if (IsChestWindowOpen()) {
        CloseChestWindow();
    } else {
        CallPauseMenu();
    }
}

void LevelUIController::CallPauseMenu()
{
    // Once a restart or a return to the garage has begun, a pause would stop time in the middle of
    // the exit.
    if (leaving) return;
    Time::timeScale = 0.0f;
    pauseOpen = true;
    StopCarSounds();
    Click();
    PopUp();
    if (fader) HudMotion::Fade(fader, kFaderAlpha, 0.4f);
    if (pauseWindow) UIAnimation::MoveInRectTransform(*pauseWindow, {0.0f, 0.0f}, 0.1f);
}

void LevelUIController::ContinuePlay()
{
    Click();
    RestartCarSounds();
    Click();
    PopUp();
    if (fader) HudMotion::Fade(fader, 0.0f, 0.4f, 0.1f);
    // The pause counts as closed from here on, though time stands still until the window has moved
    // out.
    pauseOpen = false;
    if (!pauseWindow) {
        Time::timeScale = 1.0f;
        return;
    }
    // Time starts again in the callback, so the car does not move while the menu still covers the
    // view. Without a window there is no callback, hence the direct reset above.
    UIAnimation::MoveOutRectTransform(HudMotion::Away, *pauseWindow, 0.0f, [] { Time::timeScale = 1.0f; });
}

void LevelUIController::RestartGame()
{
    if (leaving) return;
    // Blocks a second restart, a pause and the trip to the garage while the exit plays.
    leaving = true;
    // Has to come before the slide and the fade below, which are tweens themselves: killed, they
    // would neither restore the time scale nor reload the scene.
    WTween::KillAll();
    Click();
    PopUp();
    if (Music()) Music()->FadeOutBackgroundMusic();
    StopCarSounds();
    HudMotion::SlideOut(pauseWindow, HudMotion::Away, 0.35f, [] { Time::timeScale = 1.0f; });
    HudMotion::Fade(fader, 1.0f, 0.4f, 0.25f, [] {
        // Clears tweens started during the exit, since they may point at objects that the reload
        // destroys.
        WTween::KillAll();
        SceneManager::ReloadActiveScene();
    });
}

void LevelUIController::BackToGarage()
{
    // Runs on each call, before the tests below, so it is also reached by a press that merely
    // skips the count or comes while leaving.
    if (LevelController::I) LevelController::I->GameEnded();
    ResultScreenController* results = ResultScreenController::I;
    // While the results are still counting up, the first press finishes the count and stays; the
    // next one leaves.
    if (results && results->IsOpen() && !results->countedAllMinorValues) {
        results->SkipResultScreenAnimation();
        return;
    }
    if (leaving) return;
    leaving = true;
    WTween::KillAll();
    Click();
    if (Music()) Music()->FadeOutBackgroundMusic();
    if (results) results->EnableGarageButton(false);
    StopCarSounds();
    HudMotion::SlideOut(pauseWindow, HudMotion::Away, 0.35f, [] { Time::timeScale = 1.0f; });
    // The menu is entered from the end of the fade, with the screen already dark. As in
    // RestartGame, the remaining tweens are killed first.
    HudMotion::Fade(fader, 1.0f, 0.4f, 0.25f, [] {
        WTween::KillAll();
        ResultScreenController::LeaveForMenu();
    });
}

void LevelUIController::CloseTutorialWindow()
{
    turboWindowOpen = false;
    Click();
    PopUp();
    HudMotion::Fade(fader, 0.0f, 0.4f, 0.1f);
    HudMotion::SlideOut(turboTutorialWindow, HudMotion::Away, 0.35f);
}

void LevelUIController::OpenChestWindow()
{
    const GameDataManager* progress = GameDataManager::I;
    if (chestWindowAmount && progress) {
        // The 1 is fixed text, not a count; the total covers the whole level.
        chestWindowAmount->text = "1/" + std::to_string(ChestsManager::GetLevelTotalChests(progress->LevelID()));
    }
    chestWindowOpen = true;
    PopUp();
    // Time glides to a stop over 0.5 instead of halting as in the pause menu. CloseChestWindow
    // glides it back in the same way.
    HudMotion::TimeScaleTo(0.0f, 0.5f);
    StopCarSounds();
    if (chestOnboardingWindow) UIAnimation::MoveInRectTransform(*chestOnboardingWindow, {0.0f, 0.0f}, 0.0f);
    HudMotion::Fade(fader, kWindowFaderAlpha, 0.4f);
}

void LevelUIController::CloseChestWindow()
{
    chestWindowOpen = false;
    PopUp();
    Click();
    HudMotion::TimeScaleTo(1.0f, 0.5f);
    RestartCarSounds();
    if (chestOnboardingWindow) UIAnimation::MoveOutRectTransform(kChestWindowAway, *chestOnboardingWindow, 0.0f);
    HudMotion::Fade(fader, 0.0f, 0.4f);
}

// Tutorial hints.

void LevelUIController::AnimateText(Text* text) { HudMotion::PulseIn(text, 0.3f); }
void LevelUIController::StopTextAnimation(Text* text) { HudMotion::PulseOut(text, 0.3f); }

void LevelUIController::StopTextAnimation()
{
    for (Text* hint : {rightTurnHoldText, leftTurnHoldText, gasHoldText, turboHoldText}) StopTextAnimation(hint);
}

// Pulses the hint text, lifts the button over the fader so that it stays bright, and darkens the
// rest after the delay. StopTextAnimationWithFade undoes the three.
void LevelUIController::AnimateTextWithFade(float delay, RectTransform* buttonRT, Text* text)
{
    HudMotion::PulseIn(text, 0.3f);
    HudMotion::LiftOverFader(buttonRT, true);
    if (tutorialFader) {
        // Ends a fade left from an earlier hint before the alpha is reset; otherwise it would go
        // on changing the alpha.
        WTween::Kill(TweenTag(*tutorialFader));
        tutorialFader->color.a = 0.0f;
        HudMotion::Fade(tutorialFader, kWindowFaderAlpha, 0.4f, delay);
    }
}

// A hint ended before its fader's delay ran out must not bring the fader up after all.
void LevelUIController::StopTextAnimationWithFade(RectTransform* buttonRT, Text* text)
{
    HudMotion::PulseOut(text, 0.2f);
    HudMotion::LiftOverFader(buttonRT, false);
    if (tutorialFader) WTween::Kill(TweenTag(*tutorialFader));
    HudMotion::Fade(tutorialFader, 0.0f, 0.4f);
}

void LevelUIController::SlowMotionEffect()
{
    Sequence slow = WTween::MakeSequence();
    slow.SetId("TUTSLOW").SetUpdate(true);
    slow.Append(PitchGlide(1.0f, 0.15f));
    // Joined, not appended, so sound and time slow down together over the same 0.4 s. The shared
    // id lets StopSlowMotionEffect end both at once.
    slow.Join(HudMotion::TimeScaleTo(0.15f, 0.4f));
}

void LevelUIController::StopSlowMotionEffect()
{
    // The slowing glides must stop first, or they would pull time and pitch down while the new
    // ones raise them.
    WTween::Kill("TUTSLOW");
    PitchGlide(0.15f, 1.0f);
    HudMotion::TimeScaleTo(1.0f, 0.4f);
}

// Sound settings.

void LevelUIController::MusicButtonPressed(bool silent)
{
    if (!silent) Click();
    VolumeMemory::Toggle(musicSlider, SoundManager::MusicVolume(), "oldMusicSlider",
                         [this](float v) { SettingsSliderChangedMusic(v); });
}

void LevelUIController::SoundButtonPressed(bool silent)
{
    if (!silent) Click();
    VolumeMemory::Toggle(soundSlider, SoundManager::SoundVolume(), "oldSoundSlider",
                         [this](float v) { SettingsSliderChangedSound(v); });
}

void LevelUIController::SettingsSliderChangedMusic(float s)
{
    // Comes before the new volume is stored, because it needs the old one: after SetMusicVolume
    // that would already be s, and the level to return to would be lost.
    VolumeMemory::RememberBeforeSilence(s, SoundManager::MusicVolume(), "oldMusicSlider");
    SoundManager::SetMusicVolume(s);
    if (Music()) Music()->UpdateMusicVolume();
    SetActive(musicBtnOff, s == 0.0f);
}

void LevelUIController::SettingsSliderChangedSound(float s)
{
    VolumeMemory::RememberBeforeSilence(s, SoundManager::SoundVolume(), "oldSoundSlider");
    SoundManager::SetSoundVolume(s);
    // Raised after the volume is stored, so that a listener reading the setting gets the new
    // value.
    LevelMusicController::OnSoundChange();
    SetActive(soundBtnOff, s == 0.0f);
}

} // namespace dh
