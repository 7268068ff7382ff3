/*
 * Declares the component that holds the menu scene's state and the operations run on it. The scene
 * objects are raw pointers that start as null, so one that has not been filled in stays null and
 * must be checked before use. Nearly all state belongs to the instance and begins again at the
 * defaults written here when a new controller is created; the car id behind dropCar and SetDropCar
 * is static and outlives it. The slot for the last opened window is set, read and cleared by small
 * inline accessors, while the narrow-screen test depends on nothing but its argument.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/BalanceManager.h"
#include "platform/scene/Component.h"

namespace dh {

// These types appear here only as pointers and references, so their names are enough. A source
// file that calls their members has to include their full headers itself.
class Button;
class Canvas;
class CarUIObject;
class RectTransform;
class Slider;
class Text;
class UIImage;
class UpgradeUIObject;

// The menu scene's controller: sets the garage and the map up in a fixed order, enters
// the menu one of three ways, switches between garage and map, starts a run, shows the
// not-enough-balance window with its one-slot reopen memory, maps the back key onto
// whatever is on top, and runs the settings and quit windows.
class MenuController : public Component {
public:
    // None is an ordinary enumerator with the value 3, not a negative marker. Code that uses the
    // number as an index into the three windows has to rule it out first.
    enum class ReopenableWindowIdentifier { Upgrade = 0, Fuel = 1, SteelPass = 2, None = 3 };

    // One slot for the whole program, so at most one controller can be reached through it at a
    // time.
    static MenuController* I;
    static constexpr float windowHiddenY = 900.0f;
    // The two button heights lie 695 units apart, from 205 to 900. buttonsOutY equals
    // windowHiddenY but is a separate constant, so changing one does not move the other.
    static constexpr float buttonsInY = 205.0f;
    static constexpr float buttonsOutY = 900.0f;
    static constexpr float faderAlpha = 0.65f;
    static constexpr int haxCoins = 694200;

    // Garage.
    std::vector<CarUIObject*> carUIObjects;  // index = car id
    RectTransform* carGround = nullptr;
    RectTransform* garageBG = nullptr;
    GameObject* carDropSmoke = nullptr;
    RectTransform* carCanvasRT = nullptr;
    // Buttons.
    Button* storeBtn = nullptr;
    Button* playBtn = nullptr;
    Button* mapBtn = nullptr;
    Button* mapGarageBtn = nullptr;
    Button* settingsBtn = nullptr;
    GameObject* playBtnInverseMask = nullptr;
    RectTransform* playBtnBg = nullptr;
    RectTransform* mapBtnBg = nullptr;
    GameObject* questsBtn = nullptr;
    GameObject* map = nullptr;
    // Windows.
    RectTransform* quitWindow = nullptr;
    RectTransform* settingsWindow = nullptr;
    RectTransform* notEnoughBalanceWindow = nullptr;
    Text* notEnoughBalanceText = nullptr;
    Text* notEnoughBalanceWantMoreText = nullptr;
    Button* settingsCloseBtn = nullptr;
    Button* quitYesBtn = nullptr;
    Button* quitNoBtn = nullptr;
    Button* notEnoughBalanceCloseBtn = nullptr;
    Button* notEnoughBalanceShopBtn = nullptr;
    // Faders.
    UIImage* menuFader = nullptr;
    UIImage* windowFader = nullptr;
    UIImage* windowFader2 = nullptr;
    UIImage* notEnoughBalanceFader = nullptr;
    UIImage* topFader = nullptr;
    UIImage* windowFader3 = nullptr;  // quest confirmation
    UIImage* windowFader4 = nullptr;  // quest window; colour of the quest onboarding faders
    // Texts.
    Text* coinText = nullptr;
    Text* gemText = nullptr;
    Text* stageText = nullptr;
    // Settings.
    GameObject* musicBtnOff = nullptr;
    GameObject* soundBtnOff = nullptr;
    Button* musicBtn = nullptr;
    Button* soundBtn = nullptr;
    Slider* musicSlider = nullptr;
    Slider* soundSlider = nullptr;
    Text* settingsTitleText = nullptr;
    Text* gameNameText = nullptr;
    Text* versionText = nullptr;
    UIImage* languageImg = nullptr;
    // The order of the entries carries meaning: moving one gives its picture to another language
    // index.
    std::vector<std::string> languageSprites;  // index = language index
    Button* languageLeftBtn = nullptr;
    Button* languageRightBtn = nullptr;
    Button* resetProgressBtn = nullptr;
    // Developer.
    Button* HaxButton = nullptr;
    // First-play tutorial.
    GameObject* tutorialLevelFinishedImg = nullptr;
    Text* tutorialLevelFinishedText = nullptr;
    Button* tutorialGarageBtn = nullptr;
    UpgradeUIObject* tutorialUpgradeUIOBject = nullptr;
    // The first finished quest's guide.
    UIImage* questOnboardingFader = nullptr;
    UIImage* questOnboardingCollectFader = nullptr;
    UIImage* questOnboardingHand = nullptr;
    GameObject* questOnboardingGO = nullptr;
    bool questOnboardingOpened = false;
    GameObject* questBtnOnboardingImpostor = nullptr;
    Text* questBtnOnboardingImpostorText = nullptr;
    // Canvas scalers.
    Canvas* topBottomAndBottomBarCanvas = nullptr;
    Canvas* windowCanvasScaler = nullptr;
    Canvas* mapCanvasScaler = nullptr;
    Canvas* carCanvas = nullptr;

    bool canShakeCamOnFall = false;
    bool hasFallenAlready = false;
    // The default is about 1.778, above the 1.6 limit of IsNarrowScreen, so the normal layout
    // applies until another value is stored. A 1280x800 screen gives exactly 1.6 and counts as
    // narrow, 1024x768 gives 1.333 and counts too, while 1280x1024 gives 1.25 and does not.
    float aspectRatio = 16.0f / 9.0f;
    bool notEnougBalanceWindowVisible = false;
    // Both counters belong to the instance, so each new controller starts again at 0 of 2.
    int elementsToInit = 2;
    int elementsInited = 0;
    // An instance field, unlike dropCarId: a new controller starts with None and knows nothing of
    // the window its predecessor had remembered.
    ReopenableWindowIdentifier lastOpenedWindow = ReopenableWindowIdentifier::None;
    // BalanceType is nested in BalanceManager, and a nested type cannot be forward declared, which
    // is why this header includes BalanceManager.h in full.
    BalanceManager::BalanceType notEnoughWindowBalanceType = BalanceManager::BalanceType::Coins;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // 4:3 to 16:10 screens (aspect above 1.3, at most 1.6) get their own layout.
    static bool IsNarrowScreen(float aspect) { return aspect > 1.3f && aspect <= 1.6f; }
    // "N0" with a blank between the thousands.
    static std::string FormatAmount(long long amount);
    // True while a slide or fade tagged with this object runs.
    static bool IsMoving(const GameObject* object);

    void OnElementInited();
    void MapIn();
    void MapOut();
    void MapOutImmediate();
    bool IsMapShown() const;
    void PlayButtonPressed();
    void GoToLevel();
    void MapAndPlayButtonsIn(float delay);
    void MapAndPlayButtonsOut(float delay);
    void WindowFader2In();
    void WindowFader2Out();

    void NotEnoughBalanceWindowIn(BalanceManager::BalanceType type);
    void NotEnoughBalanceWindowOut();
    void NotEnoughCash_ClickedShop();
    // Reading leaves the slot filled. It returns the same window until ClearLastOpenedWindow or
    // another SetLastOpenedWindow changes it.
    ReopenableWindowIdentifier GetLastOpenedWindow() const { return lastOpenedWindow; }
    // Overwrites whatever was there: setting Upgrade and then Fuel leaves only Fuel, so there is
    // no way back through two windows.
    void SetLastOpenedWindow(ReopenableWindowIdentifier id) { lastOpenedWindow = id; }
    void ClearLastOpenedWindow() { lastOpenedWindow = ReopenableWindowIdentifier::None; }
    void ShowPreviousWindow();
    void HideCurrentWindow();
    void CloseActualWindow();

    void UpdateBalanceTexts();
    void UpdatePriceTextColors();
    void SetStageName();
    void HAX();

    // The garage car.
    void SetActualCar();
    void SetActualCar(int carID);
    void SetCar();
    CarUIObject* GetCarUIObject(int id) const;
    int dropCar() const { return dropCarId; }
    // Called on an instance but writes the static, so the id is still there for a controller
    // created later. The value is stored unchecked; a caller must pass a car id or -1.
    void SetDropCar(int carID) { dropCarId = carID; }
    void PrepareForCarDrop();
    void DropCar();
    void BeforeCarFallen();
    void OnCarFallen();

    // Settings and quit.
    void InitSettingsWindow();
    void SettingsWindowIn();
    void SettingsWindowOut();
    void MusicButtonPressed(bool silent);
    void SoundButtonPressed(bool silent);
    void SettingsSliderChangedMusic(float value);
    void SettingsSliderChangedSound(float value);
    void RollLanguageLeft();
    void RollLanguageRight();
    void LanguageChanged();
    void ResetProgress();
    void ShowQuitWindow();
    void HideQuitWindow();
    void QuitGame();
    bool IsWindowOpen(const RectTransform* window) const;

    static void Reset();

private:
    void AdjustForNarrowScreen();
    void WireButtons();
    void InitMenu();
    void EnterMenu();
    void EnterAfterLevelUp();
    void EnterGarage();
    void EnterMapAfterRun();
    void EnterTutorial();
    bool QuestOnboardingPending() const;
    static bool AnyQuestCompleted();
    void StartQuestOnboarding();
    void TutorialLevelImgOut(float delay);
    // The callback is taken by value, so the function owns its copy and can keep it after the
    // caller's own object is gone.
    void FadeTopFaderOut(std::function<void()> then);
    void HandleBackKey();
    bool CloseNotEnoughGemsWindow();
    bool CloseShopWindow();
    // The window is a reference, so a caller holding one of the pointer fields must make sure it
    // is set before dereferencing it. The fader stays a pointer.
    void WindowIn(RectTransform& window, UIImage* fader);
    void WindowOut(RectTransform& window, UIImage* fader);
    void ShowMap(bool show);
    void SetLanguage(int index);
    void RefreshAfterProgressChange();

    // Starts at -1, which can never be an index into carUIObjects. Car 0 is a valid id, so compare
    // with -1 instead of testing for zero.
    static inline int dropCarId = -1;
};

} // namespace dh
