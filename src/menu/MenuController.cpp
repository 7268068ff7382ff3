/*
 * Runs the menu scene: the garage with the current car, the map, the pop-up windows, the settings
 * and the start of a run. Awake publishes the shared instance, hooks the static callbacks and
 * wires the buttons. Start then fills the screen and initialises the other panels, whose finish
 * events are counted until EnterMenu picks garage or map from flags kept in GameController. Screen
 * changes mostly cover the view with a fader, swap what lies behind it and uncover it again. A car
 * drop is requested through the static dropCarId, prepared while the car is out of view, released
 * by DropCar and ended by OnCarFallen.
 */
#include "menu/MenuController.h"

#include <cmath>
#include <cstdlib>

#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "core/SoundManager.h"
#include "fuel/FuelController.h"
#include "hud/VolumeMemory.h"
#include "localization/MenuTextController.h"
#include "localization/TextManager.h"
#include "menu/CarUIObject.h"
#include "map/ChestsUIController.h"
#include "map/MapController.h"
#include "menu/MenuMusicController.h"
#include "menu/UpgradePanelController.h"
#include "menu/UpgradeUIObject.h"
#include "menu/UpgradeWindow.h"
#include "pass/SteelPassManager.h"
#include "pass/SteelPassWindow.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/Screen.h"
#include "platform/routine/Routine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "presentation/UIAnimation.h"
#include "quests/QuestManager.h"
#include "quests/QuestWindow.h"
#include "run/CameraShake.h"
#include "shop/StoreController.h"
#include "tutorial/TutorialManager.h"

namespace dh {

DH_REGISTER_COMPONENT(MenuController);

// Set by the first controller to awake and cleared by that same one in OnDestroy, so code that
// runs later has to check it for null.
MenuController* MenuController::I = nullptr;

namespace {
// Keys under which VolumeMemory keeps the volume that was in force before the sound went silent;
// music and sound effects each need their own.
constexpr const char* oldMusicKey = "oldMusicSlider";
constexpr const char* oldSoundKey = "oldSoundSlider";
// Anchored height a car is lifted to before it falls; its x stays where it was.
constexpr float dropStartY = 1200.0f;
constexpr float narrowScreenDrop = 100.0f;

// Keeps the fader's own tint but forces alpha to 1, so an alpha left by an earlier fade does not
// leak into the colour given to the next one.
Color FaderColor(const UIImage& fader) { return {fader.color.r, fader.color.g, fader.color.b, 1.0f}; }

// Tolerates a button the scene does not have. Listeners add up, so wiring the same button twice
// would run its action twice per click.
void OnClick(Button* button, std::function<void()> action)
{
    if (button) button->onClick.AddListener(std::move(action));
}

const char* Flag(bool value) { return value ? "True" : "False"; }
} // namespace

// Binds the scene's objects to the fields by name. The quoted names are lookup keys, so odd
// spellings such as tutorialUpgradeUIOBject must match the scene data and cannot be tidied on this
// side alone.
void MenuController::ReadProperties(PropertyReader& reader)
{
    reader.RefList("carUIObjects", carUIObjects);
    reader.Ref("carGround", carGround);
    reader.Ref("garageBG", garageBG);
    reader.Ref("carDropSmoke", carDropSmoke);
    reader.Ref("carCanvasRT", carCanvasRT);
    reader.Ref("storeBtn", storeBtn);
    reader.Ref("playBtn", playBtn);
    reader.Ref("mapBtn", mapBtn);
    reader.Ref("mapGarageBtn", mapGarageBtn);
    reader.Ref("settingsBtn", settingsBtn);
    reader.Ref("playBtnInverseMask", playBtnInverseMask);
    reader.Ref("playBtnBg", playBtnBg);
    reader.Ref("mapBtnBg", mapBtnBg);
    reader.Ref("questsBtn", questsBtn);
    reader.Ref("windowFader3", windowFader3);
    reader.Ref("windowFader4", windowFader4);
    reader.Ref("questOnboardingFader", questOnboardingFader);
    reader.Ref("questOnboardingCollectFader", questOnboardingCollectFader);
    reader.Ref("questOnboardingHand", questOnboardingHand);
    reader.Ref("questOnboardingGO", questOnboardingGO);
    reader.Ref("questBtnOnboardingImpostor", questBtnOnboardingImpostor);
    reader.Ref("questBtnOnboardingImpostorText", questBtnOnboardingImpostorText);
    reader.Ref("map", map);
    reader.Ref("quitWindow", quitWindow);
    reader.Ref("settingsWindow", settingsWindow);
    reader.Ref("notEnoughBalanceWindow", notEnoughBalanceWindow);
    reader.Ref("notEnoughBalanceText", notEnoughBalanceText);
    reader.Ref("notEnoughBalanceWantMoreText", notEnoughBalanceWantMoreText);
    reader.Ref("settingsCloseBtn", settingsCloseBtn);
    reader.Ref("quitYesBtn", quitYesBtn);
    reader.Ref("quitNoBtn", quitNoBtn);
    reader.Ref("notEnoughBalanceCloseBtn", notEnoughBalanceCloseBtn);
    reader.Ref("notEnoughBalanceShopBtn", notEnoughBalanceShopBtn);
    reader.Ref("menuFader", menuFader);
    reader.Ref("windowFader", windowFader);
    reader.Ref("windowFader2", windowFader2);
    reader.Ref("notEnoughBalanceFader", notEnoughBalanceFader);
    reader.Ref("topFader", topFader);
    reader.Ref("coinText", coinText);
    reader.Ref("gemText", gemText);
    reader.Ref("stageText", stageText);
    reader.Ref("musicBtnOff", musicBtnOff);
    reader.Ref("soundBtnOff", soundBtnOff);
    reader.Ref("musicBtn", musicBtn);
    reader.Ref("soundBtn", soundBtn);
    reader.Ref("musicSlider", musicSlider);
    reader.Ref("soundSlider", soundSlider);
    reader.Ref("settingsTitleText", settingsTitleText);
    reader.Ref("gameNameText", gameNameText);
    reader.Ref("versionText", versionText);
    reader.Ref("languageImg", languageImg);
    reader.Read("languageSprites", languageSprites);
    reader.Ref("languageLeftBtn", languageLeftBtn);
    reader.Ref("languageRightBtn", languageRightBtn);
    reader.Ref("resetProgressBtn", resetProgressBtn);
    reader.Ref("HaxButton", HaxButton);
    reader.Ref("tutorialLevelFinishedImg", tutorialLevelFinishedImg);
    reader.Ref("tutorialLevelFinishedText", tutorialLevelFinishedText);
    reader.Ref("tutorialGarageBtn", tutorialGarageBtn);
    reader.Ref("tutorialUpgradeUIOBject", tutorialUpgradeUIOBject);
    reader.Ref("topBottomAndBottomBarCanvas", topBottomAndBottomBarCanvas);
    reader.Ref("windowCanvasScaler", windowCanvasScaler);
    reader.Ref("mapCanvasScaler", mapCanvasScaler);
    reader.Ref("carCanvas", carCanvas);
}

// -1 stands for no car waiting to be dropped. The value is static, so it outlives the menu scene
// until something clears it.
void MenuController::Reset() { dropCarId = -1; }

void MenuController::Awake()
{
    // Puts game time back to normal speed, whatever scale was in force when the scene opened.
    Time::timeScale = 1.0f;
    if (!I) I = this;
    // The language is settled before Start, because InitMenu copies TextManager's strings into the
    // labels.
    TextManager::EnsureLanguage();
    aspectRatio = Screen::aspect();
    if (IsNarrowScreen(aspectRatio)) AdjustForNarrowScreen();
    // Bought parts fall in from a whole canvas height above their place.
    if (carCanvas) CarUIObject::partDropHeight = carCanvas->referenceResolution.y;
    BalanceManager::onBalanceChanged = [] {
        if (I) I->UpdatePriceTextColors();
    };
    // Once the current car counts as dropped, the pending request is withdrawn, and MapOut will
    // then show it standing.
    GameDataManager::onCurrentCarAlreadyDropped = [] { dropCarId = -1; };
    WireButtons();
}

void MenuController::OnDestroy()
{
    if (I != this) return;
    I = nullptr;
    BalanceManager::onBalanceChanged = nullptr;
    GameDataManager::onCurrentCarAlreadyDropped = nullptr;
    UpgradePanelController::Reset();
    MapController::Reset();
}

// Adapts the layout to a narrow screen. The shifts are relative, so this may run only once per
// scene: a second call would lower the cars and the floor by another 100 units.
void MenuController::AdjustForNarrowScreen()
{
    for (Canvas* canvas : {windowCanvasScaler, carCanvas, mapCanvasScaler}) {
        if (canvas) canvas->matchWidthOrHeight = 0.0f;
    }
    if (topBottomAndBottomBarCanvas) topBottomAndBottomBarCanvas->matchWidthOrHeight = 0.1f;
    for (CarUIObject* car : carUIObjects) {
        if (auto* rect = car ? car->gameObject().rectTransform() : nullptr) rect->anchoredPosition.y -= narrowScreenDrop;
    }
    // The floor goes down by the same amount as the cars, so a resting car still stands on it and
    // a falling one still meets it at the right height.
    if (carGround) carGround->anchoredPosition.y -= narrowScreenDrop;
}

// Called once, from Awake. The lambdas look up other controllers when the click comes, not now, so
// it does not matter which component wakes first.
void MenuController::WireButtons()
{
    OnClick(playBtn, [this] { PlayButtonPressed(); });
    OnClick(mapBtn, [this] { MapIn(); });
    OnClick(mapGarageBtn, [this] { MapOut(); });
    OnClick(settingsBtn, [this] { SettingsWindowIn(); });
    OnClick(settingsCloseBtn, [this] { CloseActualWindow(); });
    OnClick(quitYesBtn, [this] { QuitGame(); });
    OnClick(quitNoBtn, [this] { HideQuitWindow(); });
    OnClick(notEnoughBalanceCloseBtn, [this] { NotEnoughBalanceWindowOut(); });
    OnClick(notEnoughBalanceShopBtn, [this] { NotEnoughCash_ClickedShop(); });
    // The copy of the quests button opens the same quest window the real one leads to; it stands
    // in for that button during the quest onboarding.
    if (Button* impostor = questBtnOnboardingImpostor ? questBtnOnboardingImpostor->GetComponent<Button>() : nullptr)
        impostor->onClick.AddListener([] { if (QuestWindow::I) QuestWindow::I->ShowWindow(); });
    // False means not silent: a press by the player makes the click sound.
    OnClick(musicBtn, [this] { MusicButtonPressed(false); });
    OnClick(soundBtn, [this] { SoundButtonPressed(false); });
    OnClick(languageLeftBtn, [this] { RollLanguageLeft(); });
    OnClick(languageRightBtn, [this] { RollLanguageRight(); });
    OnClick(resetProgressBtn, [this] { ResetProgress(); });
    OnClick(HaxButton, [this] { HAX(); });
    if (musicSlider) musicSlider->onValueChanged.AddListener([this](float v) { SettingsSliderChangedMusic(v); });
    if (soundSlider) soundSlider->onValueChanged.AddListener([this](float v) { SettingsSliderChangedSound(v); });
}

void MenuController::Start() { InitMenu(); }

// Fills the menu from saved progress, then starts the panels. The first screen is not chosen here
// but in EnterMenu, after the panels have reported back.
void MenuController::InitMenu()
{
    UpdateBalanceTexts();
    SetStageName();
    // The quests button stays hidden during the tutorial, and after it until a quest has been
    // completed or the onboarding is already done.
    if (questsBtn)
        questsBtn->SetActive(!GameDataManager::ShowTutorial() && (AnyQuestCompleted() || GameDataManager::I->QuestsMenuOnboardingFinished()));
    SetActualCar();
    InitSettingsWindow();
    if (MenuMusicController::I) MenuMusicController::I->InitMusic();
    // Both resets come before the listeners are added, since they clear the static state of the
    // two controllers; afterwards they could wipe what was just registered.
    UpgradePanelController::Reset();
    MapController::Reset();
    // The listener is in place before Init is called, so an Init that finishes within the call is
    // still counted. The map below follows the same order.
    UpgradePanelController::OnInit.AddListener([this] { OnElementInited(); });
    if (UpgradePanelController::I) UpgradePanelController::I->Init();
    MapController::OnMapInit.AddListener([this] { OnElementInited(); });
    if (MapController::I) MapController::I->Init();
    if (QuestWindow::I) QuestWindow::I->Init();
    if (StoreController::I) StoreController::I->Init();
    if (SteelPassManager::I) {
        SteelPassManager::I->SetActivateButton();
        SteelPassManager::I->SetSteelPassWindow();
    }
    if (MenuTextController::I) MenuTextController::I->SetTexts();
    if (FuelController::I) FuelController::I->UpdateUI();
}

// Counts finished panels. The test is for equality, so EnterMenu runs exactly once, when the count
// reaches elementsToInit; a later report goes past it without effect.
void MenuController::OnElementInited()
{
    ++elementsInited;
    if (elementsInited == elementsToInit) EnterMenu();
}

// Chooses the first screen. A level-up goes first and shows the map, then the garage is the
// default, and the plain map comes only when justShowMap is set outside the tutorial. With
// isLevelUp false, justShowMap true and the tutorial on, the player gets the garage and then the
// tutorial step.
void MenuController::EnterMenu()
{
    Log::Info(std::string("isLevelUp:") + Flag(GameController::isLevelUp));
    Log::Info(std::string("justShowMap:") + Flag(GameController::justShowMap));
    // Read once, so the choice of screen and the tutorial step below rest on the same answer.
    const bool tutorial = GameDataManager::ShowTutorial();
    if (GameController::isLevelUp) EnterAfterLevelUp();
    else if (!GameController::justShowMap || tutorial) EnterGarage();
    else EnterMapAfterRun();
    if (tutorial) EnterTutorial();
}

// Uncovers the screen from full cover and then runs the given step. Without a fader the step runs
// at once, so callers can put the follow-up animation there and rely on it; an empty function is
// allowed.
void MenuController::FadeTopFaderOut(std::function<void()> then)
{
    if (!topFader) {
        if (then) then();
        return;
    }
    topFader->gameObject().SetActive(true);
    // Starts from full cover whatever alpha the scene gave the fader, so the screen can be
    // arranged behind it unseen.
    topFader->color.a = 1.0f;
    UIAnimation::FadeOutImage(*topFader, FaderColor(*topFader), 0.0f, std::move(then));
}

// The map is put into its state before the unlock while the cover is still up, and the unlock
// animation starts only after the fade, when the player can see it.
void MenuController::EnterAfterLevelUp()
{
    ShowMap(true);
    if (MapController::I) MapController::I->SetMapBeforeAnimation();
    FadeTopFaderOut([] {
        if (MapController::I) MapController::I->AnimateMap(0.5f);
    });
}

// Shows the garage. A car that came with an update is lifted and dropped straight away, without
// the delay MapOut uses. The quest onboarding starts here only if the tutorial is over, it was not
// finished before and a completed quest is waiting.
void MenuController::EnterGarage()
{
    FadeTopFaderOut({});
    ShowMap(false);
    if (GameDataManager::I->hasNewCarFromUpdate) {
        PrepareForCarDrop();
        DropCar();
    }
    if (!GameDataManager::ShowTutorial() && !GameDataManager::I->QuestsMenuOnboardingFinished() && AnyQuestCompleted()) StartQuestOnboarding();
}

// A missing quest manager counts as no completed quest.
bool MenuController::AnyQuestCompleted() { return QuestManager::I && QuestManager::I->GetCompletedQuestsCount() > 0; }

// Everything but a copy of the quests button goes dark; the quest window takes it from there.
void MenuController::StartQuestOnboarding()
{
    questOnboardingOpened = true;
    // The tint is borrowed from windowFader4, so both images have to exist for the darkening to
    // happen.
    if (questOnboardingFader && windowFader4) UIAnimation::FadeInImage(*questOnboardingFader, FaderColor(*windowFader4), 0.0f, faderAlpha);
    if (questBtnOnboardingImpostorText) questBtnOnboardingImpostorText->text = TextManager::COMPLETED;
    if (questBtnOnboardingImpostor) {
        RectTransform* impostor = questBtnOnboardingImpostor->rectTransform();
        // The copy takes the real button's place in world space, which works even if the two have
        // different parents; the real one is hidden just after, so only one is seen.
        if (impostor && questsBtn) impostor->SetPosition(questsBtn->transform().position());
        questBtnOnboardingImpostor->SetActive(true);
    }
    if (questsBtn) questsBtn->SetActive(false);
    if (questOnboardingGO) questOnboardingGO->SetActive(true);
    if (questOnboardingHand) {
        if (questBtnOnboardingImpostor) questOnboardingHand->transform().SetPosition(questBtnOnboardingImpostor->transform().position());
        // The offset is added after the hand has been put on the button, so it ends 40 units to
        // the right and 110 below it. Swapping the two steps would lose the offset.
        if (RectTransform* hand = questOnboardingHand->gameObject().rectTransform()) hand->anchoredPosition += Vector2{40.0f, -110.0f};
        questOnboardingHand->gameObject().SetActive(true);
        questOnboardingHand->color.a = 0.3f;
        // Pulses between alpha 0.3 and 1, half a second each way, without end; the alpha set on
        // the line above is the lower bound of the pulse.
        WTween::Fade(*questOnboardingHand, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
    }
}

// Tells HandleBackKey to ignore the back key while the quests button is offered but its onboarding
// is unfinished. Both buttons are checked because StartQuestOnboarding hides the real one and
// shows the copy.
bool MenuController::QuestOnboardingPending() const
{
    const bool shown = (questsBtn && questsBtn->activeSelf()) || (questBtnOnboardingImpostor && questBtnOnboardingImpostor->activeSelf());
    return shown && !GameDataManager::I->QuestsMenuOnboardingFinished();
}

// Shows the map without an unlock, in the same order as after a level-up: arrange under the cover,
// uncover, animate.
void MenuController::EnterMapAfterRun()
{
    // The request is used up here; as a static flag it would otherwise send the next menu entry to
    // the map as well.
    GameController::justShowMap = false;
    ShowMap(true);
    if (MapController::I) MapController::I->SetMapBeforeNoUnlockAnimation();
    FadeTopFaderOut([] {
        if (MapController::I) MapController::I->AnimateMapWithoutUnlockingNewSection(0.0f);
    });
}

// Lays the tutorial over the garage that EnterGarage has just shown. Play and map are locked,
// leaving the player the path through the upgrade card.
void MenuController::EnterTutorial()
{
    if (tutorialLevelFinishedImg) tutorialLevelFinishedImg->SetActive(true);
    if (tutorialLevelFinishedText) tutorialLevelFinishedText->text = TextManager::levelCompletedText;
    if (playBtn) playBtn->interactable = false;
    if (mapBtn) mapBtn->interactable = false;
    // The garage goes dark through the tutorial's own layer, which leaves a hole for the card.
    if (UpgradePanelController::I) {
        for (UpgradeUIObject* card : UpgradePanelController::I->upgradeUIObjects) {
            // Only the tutorial's own card keeps its mask on; a second active mask would open
            // another hole in the dark layer.
            if (card && card->inverseMask) card->inverseMask->SetActive(card == tutorialUpgradeUIOBject);
        }
    }
    if (TutorialManager::I) TutorialManager::I->Step_StartJumpingUpgradeCard();
    if (!tutorialGarageBtn) return;
    tutorialGarageBtn->onClick.AddListener([this] { TutorialLevelImgOut(0.2f); });
    GameObject* button = &tutorialGarageBtn->gameObject();
    // The button that dismisses the picture is switched on two seconds later. The lambda holds the
    // button's object, not this controller.
    WTween::DelayedCall(2.0f, [button] { button->SetActive(true); }).SetUpdate(true);
}

// Takes the level-finished picture away behind the top fader. A call when the picture is missing
// or already hidden does nothing.
void MenuController::TutorialLevelImgOut(float delay)
{
    if (!tutorialLevelFinishedImg || !tutorialLevelFinishedImg->activeSelf()) return;
    if (tutorialGarageBtn) {
        // The button is disabled and its listeners removed before the fade begins, so a second tap
        // during it cannot start the sequence again.
        tutorialGarageBtn->interactable = false;
        tutorialGarageBtn->onClick.RemoveAllListeners();
        WTween::Kill(TweenTag(tutorialGarageBtn->transform()));
    }
    // Recorded before the fade and before the branch without a fader, so it happens on both paths.
    GameDataManager::I->SetIntro(false);
    if (!topFader) {
        tutorialLevelFinishedImg->SetActive(false);
        return;
    }
    GameObject* picture = tutorialLevelFinishedImg;
    UIImage* fader = topFader;
    // The picture is switched off only under full cover, so it is not seen to vanish, and then the
    // fader clears to show the garage.
    UIAnimation::FadeInImage(*topFader, FaderColor(*topFader), delay, 1.0f, [picture, fader] {
        picture->SetActive(false);
        UIAnimation::FadeOutImage(*fader, FaderColor(*fader), 0.4f);
    });
}

// A window is moving while a tween tagged with its object's instance id is running. Callers use
// this to ignore presses during a slide; null counts as not moving.
bool MenuController::IsMoving(const GameObject* object)
{
    return object && WTween::IsTweening(TweenTag(object->GetInstanceID()));
}

// Asks the map controller when there is one and falls back to the plain map object, the same
// choice ShowMap makes, so the two agree.
bool MenuController::IsMapShown() const { return MapController::I ? MapController::I->IsShown() : (map && map->activeSelf()); }

void MenuController::ShowMap(bool show)
{
    if (MapController::I) MapController::I->ShowMap(show);
    else if (map) map->SetActive(show);
}

// Opens the map behind the menu fader, or at once if there is none. During the tutorial the press
// is ignored, even its click sound.
void MenuController::MapIn()
{
    if (GameDataManager::ShowTutorial()) return;
    MenuMusicController::Click();
    if (!menuFader) {
        ShowMap(true);
        return;
    }
    UIImage* fader = menuFader;
    UIAnimation::FadeInImage(*menuFader, FaderColor(*menuFader), 0.0f, 1.0f, [this, fader] {
        ShowMap(true);
        // MapOut turned this button off when the map was last left, so it is enabled again once
        // the map is up.
        if (mapGarageBtn) mapGarageBtn->interactable = true;
        UIAnimation::FadeOutImage(*fader, FaderColor(*fader), 0.0f);
    });
}

// Goes back to the garage and, if a drop is waiting for the current car, lets it fall in. The car
// is lifted first, while the map still hides the garage, so it is not seen standing there before
// the fall.
void MenuController::MapOut()
{
    if (FuelController::I) FuelController::I->UpdateUI_Menu();
    // Only a request for the current car counts. With dropCarId 3 and current car 4 the request is
    // stale and is set to -1 below. The answer is kept in a local, as the later steps need it too.
    const bool drop = dropCarId == GameDataManager::I->CarID();
    if (drop) PrepareForCarDrop();
    else dropCarId = -1;
    MenuMusicController::Click();
    // Shared by both paths, so leaving with a fader and without one ends in the same state. The
    // garage button is disabled so that it cannot be pressed again for a map already left.
    auto leave = [this] {
        ShowMap(false);
        if (mapGarageBtn) mapGarageBtn->interactable = false;
    };
    if (menuFader) {
        UIImage* fader = menuFader;
        UIAnimation::FadeInImage(*menuFader, FaderColor(*menuFader), 0.0f, 1.0f, [fader, leave] {
            leave();
            UIAnimation::FadeOutImage(*fader, FaderColor(*fader), 0.0f);
        });
    } else {
        leave();
    }
    Log::Info("MapOut: dropCar " + std::to_string(dropCarId) + " car " + std::to_string(GameDataManager::I->CarID()));
    if (!drop) return;
    if (menuFader) {
        // The fader, transparent by then, keeps touches off while the car falls.
        GameObject* blocker = &menuFader->gameObject();
        // Covering and uncovering take one fade each, so the blocker comes on as the second ends
        // and stays for one second.
        WTween::DelayedCall(UIAnimation::FadeDuration * 2.0f, [blocker] { blocker->SetActive(true); }).SetUpdate(true);
        WTween::DelayedCall(UIAnimation::FadeDuration * 2.0f + 1.0f, [blocker] { blocker->SetActive(false); }).SetUpdate(true);
    }
    // The fall starts later than the swap, giving the garage time to come into view;
    // PrepareForCarDrop has already placed the car above.
    WTween::DelayedCall(0.9f, [this] { DropCar(); });
}

// The same drop decision as MapOut, but without the click, the fade or the touch blocker. A
// waiting car still falls only after 0.9 seconds.
void MenuController::MapOutImmediate()
{
    if (FuelController::I) FuelController::I->UpdateUI_Menu();
    const bool drop = dropCarId == GameDataManager::I->CarID();
    if (drop) PrepareForCarDrop();
    else dropCarId = -1;
    ShowMap(false);
    if (mapGarageBtn) mapGarageBtn->interactable = false;
    Log::Info("MapOutImmediate: dropCar " + std::to_string(dropCarId) + " car " + std::to_string(GameDataManager::I->CarID()));
    if (drop) WTween::DelayedCall(0.9f, [this] { DropCar(); });
}

// Starts a run if the fuel allows it; otherwise FuelController answers the press and nothing else
// changes.
void MenuController::PlayButtonPressed()
{
    MenuMusicController::Click();
    GameDataManager& progress = *GameDataManager::I;
    const int cost = progress.GetCurrentLevelFuelCost();
    // Fuel equal to the cost is enough: 6 against a cost of 6 starts the run and leaves 0, while 5
    // opens the fuel prompt.
    if (progress.CurrentFuel() < cost) {
        Log::Info("menu: not enough fuel to play (" + std::to_string(progress.CurrentFuel()) + " of " + std::to_string(cost) + ")");
        if (FuelController::I) FuelController::I->ClickedPlayWithoutFuel();
        return;
    }
    // Stops leftover menu tweens and delayed calls. It has to come before the music fade, the fuel
    // highlight and the screen fade below, which are tweens themselves and would be stopped with
    // the rest.
    WTween::KillAll();
    if (MenuMusicController::I) MenuMusicController::I->FadeOutBackgroundMusic();
    // Taken before the run and never given back, whatever the run's end.
    progress.SetCurrentFuel(progress.CurrentFuel() - cost);
    if (FuelController::I) {
        FuelController::I->UpdateUI_Menu();
        FuelController::I->DoCurrentFuelTextHighlightAnimation();
    }
    GoToLevel();
}

// Covers the screen and then hands over to GameController; without a fader a delay of 0.3 seconds
// takes the place of the cover.
void MenuController::GoToLevel()
{
    auto play = [] {
        if (MenuMusicController::I) MenuMusicController::I->KillAllAudioTween();
        if (GameController::I) GameController::I->PlayGame();
    };
    if (topFader) {
        topFader->gameObject().SetActive(true);
        topFader->color.a = 0.0f;
        // 1.4 stands where other calls give the final alpha, so the cover is complete before the
        // tween ends and the run starts behind a screen that is already dark for a moment.
        UIAnimation::FadeInImage(*topFader, FaderColor(*topFader), 0.1f, 1.4f, play, 0.0f, Ease::InQuart);
    } else {
        WTween::DelayedCall(0.3f, play).SetUpdate(true);
    }
    // The tutorial flag falls as soon as the run is requested. The play step runs after the fade
    // or delay, so by then ShowTutorial no longer reports it.
    if (GameDataManager::ShowTutorial()) GameDataManager::SetTutorial(false);
}

// Slides the two button holders into view. Only y changes; each keeps its own x, so the pair stays
// side by side.
void MenuController::MapAndPlayButtonsIn(float delay)
{
    for (RectTransform* holder : {playBtnBg, mapBtnBg}) {
        if (holder) UIAnimation::MoveInRectTransform(*holder, {holder->anchoredPosition.x, buttonsInY}, delay);
    }
}

// Counterpart of MapAndPlayButtonsIn. MoveOutRectTransform takes the target first and the
// rectangle second, the reverse of MoveInRectTransform.
void MenuController::MapAndPlayButtonsOut(float delay)
{
    for (RectTransform* holder : {playBtnBg, mapBtnBg}) {
        if (holder) UIAnimation::MoveOutRectTransform({holder->anchoredPosition.x, buttonsOutY}, *holder, delay);
    }
}

void MenuController::WindowFader2In()
{
    if (windowFader2) UIAnimation::FadeInImage(*windowFader2, FaderColor(*windowFader2), 0.0f, faderAlpha);
}

void MenuController::WindowFader2Out()
{
    // A fader that is already switched off is left alone, so this may be called without knowing
    // whether WindowFader2In ran before.
    if (windowFader2 && windowFader2->gameObject().activeSelf()) UIAnimation::FadeOutImage(*windowFader2, FaderColor(*windowFader2), 0.0f);
}

// Slides a window to the centre of its parent and darkens what is behind it. The fader may be
// null, the window may not, so callers check it first.
void MenuController::WindowIn(RectTransform& window, UIImage* fader)
{
    MenuMusicController::ClickAndPopUp();
    UIAnimation::MoveInRectTransform(window, {0.0f, 0.0f}, 0.0f);
    if (fader) UIAnimation::FadeInImage(*fader, FaderColor(*fader), 0.0f, faderAlpha);
}

// Sends the window back to its hidden height and clears its fader. It has to be the same fader
// WindowIn was given, or the dark layer stays.
void MenuController::WindowOut(RectTransform& window, UIImage* fader)
{
    MenuMusicController::ClickAndPopUp();
    UIAnimation::MoveOutRectTransform({0.0f, windowHiddenY}, window, 0.0f);
    if (fader) UIAnimation::FadeOutImage(*fader, FaderColor(*fader), 0.0f);
}

// Open means the object is active, so a window still sliding counts as open for as long as its
// object is on.
bool MenuController::IsWindowOpen(const RectTransform* window) const { return window && window->gameObject().activeSelf(); }

// Puts the prompt in front of whichever window asked for the purchase. lastOpenedWindow is left as
// it is, which is how NotEnoughBalanceWindowOut knows what to bring back.
void MenuController::NotEnoughBalanceWindowIn(BalanceManager::BalanceType type)
{
    HideCurrentWindow();
    // Remembered so that the shop button can later open the category of the missing currency.
    notEnoughWindowBalanceType = type;
    const bool coins = type == BalanceManager::BalanceType::Coins;
    if (notEnoughBalanceText) notEnoughBalanceText->text = coins ? TextManager::NEW_PROMPT_1 : TextManager::notEnoughGemsText;
    if (notEnoughBalanceWantMoreText) notEnoughBalanceWantMoreText->text = TextManager::NEW_PROMPT_1_2;
    notEnougBalanceWindowVisible = true;
    if (notEnoughBalanceWindow) WindowIn(*notEnoughBalanceWindow, notEnoughBalanceFader);
}

// Closes the prompt and returns the player to the window it replaced, if ShowPreviousWindow
// handles that kind.
void MenuController::NotEnoughBalanceWindowOut()
{
    notEnougBalanceWindowVisible = false;
    if (notEnoughBalanceWindow) WindowOut(*notEnoughBalanceWindow, notEnoughBalanceFader);
    ShowPreviousWindow();
}

// Swaps the prompt for the shop. What the prompt had replaced is closed for good first, by a click
// on the open upgrade card or by hiding the quest window; with neither, the play and map buttons
// are brought back.
void MenuController::NotEnoughCash_ClickedShop()
{
    // A press while the prompt is still sliding is ignored, so a double tap cannot run this twice.
    if (notEnoughBalanceWindow && IsMoving(&notEnoughBalanceWindow->gameObject())) return;
    if (lastOpenedWindow == ReopenableWindowIdentifier::Upgrade) {
        if (UpgradePanelController::I) {
            if (UpgradeUIObject* open = UpgradePanelController::I->ActiveCard()) open->OnClick();
        }
    } else if (QuestWindow::I && QuestWindow::I->windowOpened) {
        QuestWindow::I->HideWindowImmediate();
    } else {
        MapAndPlayButtonsIn(0.0f);
    }
    // Cleared before the prompt closes; otherwise NotEnoughBalanceWindowOut would reopen the old
    // window underneath the shop.
    lastOpenedWindow = ReopenableWindowIdentifier::None;
    NotEnoughBalanceWindowOut();
    if (storeBtn) storeBtn->interactable = true;
    if (StoreController::I) {
        // Shop categories are numbered one above the balance types, so a type with value 0 opens
        // category 1. The category is chosen before the shop is shown.
        StoreController::I->OnCategoryClicked(static_cast<int>(notEnoughWindowBalanceType) + 1);
        StoreController::I->ShowStore();
    }
}

// Hides the window named by lastOpenedWindow without changing that field. At most one of the three
// tests can match.
void MenuController::HideCurrentWindow()
{
    if (lastOpenedWindow == ReopenableWindowIdentifier::Upgrade && UpgradeWindow::I) UpgradeWindow::I->HideUpgradeWindow(0.0f, true);
    if (lastOpenedWindow == ReopenableWindowIdentifier::SteelPass && SteelPassWindow::I) SteelPassWindow::I->HideWindow(true);
    if (lastOpenedWindow == ReopenableWindowIdentifier::Fuel && FuelController::I) FuelController::I->HideWindow(true);
}

// Counterpart of HideCurrentWindow for the upgrade and fuel windows. It does nothing once
// lastOpenedWindow has been set to None.
void MenuController::ShowPreviousWindow()
{
    if (lastOpenedWindow == ReopenableWindowIdentifier::Upgrade && UpgradeWindow::I) UpgradeWindow::I->ShowUpgradeWindow(0.0f, true);
    if (lastOpenedWindow == ReopenableWindowIdentifier::Fuel && FuelController::I) FuelController::I->ClickedPlusBtn();
}

// Closes one layer per press. The checks run in a fixed order, windows that lie over others before
// those beneath, and each match returns at once; moving a check would change what a press closes
// when two windows are up. With nothing open, the quit window is offered.
void MenuController::CloseActualWindow()
{
    MenuMusicController::Click();
    if (CloseNotEnoughGemsWindow()) return;
    if (FuelController* fuel = FuelController::I; fuel && (fuel->IsConfirmationWindowOpen() || fuel->IsWindowOpen())) {
        // The fuel confirmation lies over the fuel window, so it is closed first and the window
        // itself takes another press.
        const bool confirmation = fuel->IsConfirmationWindowOpen();
        const bool moving = confirmation ? fuel->IsConfirmationWindowMoving() : fuel->IsWindowMoving();
        // While the window slides or the fuel onboarding runs, the press is used up without
        // effect, so it does not fall through to a window below.
        if (moving || fuel->onboardingInProgress) return;
        if (confirmation) fuel->HideConfirmationWindow();
        else fuel->HideWindow(false);
        return;
    }
    if (CloseShopWindow()) return;
    if (notEnougBalanceWindowVisible) {
        NotEnoughBalanceWindowOut();
        return;
    }
    if (IsWindowOpen(settingsWindow)) {
        SettingsWindowOut();
        return;
    }
    UpgradeWindow* upgrade = UpgradeWindow::I;
    if (upgrade && upgrade->window && upgrade->window->gameObject().activeSelf() && upgrade->closeButton &&
        upgrade->closeButton->gameObject().activeInHierarchy()) {
        // The upgrade window is closed through a click on its open card, so the card and the
        // window change state together. A press during the slide is swallowed.
        if (!upgrade->IsMoving() && UpgradePanelController::I) {
            if (UpgradeUIObject* open = UpgradePanelController::I->ActiveCard()) open->OnClick();
        }
        return;
    }
    // An upgrade window that is up without a usable close button has to stay, so the press ends
    // here and does not reach the quit window.
    if (upgrade && upgrade->visible) return;
    if (QuestWindow* quests = QuestWindow::I) {
        if (quests->rerollWindowOpened) {
            quests->HideConfirmationWindow();
            return;
        }
        if (quests->windowOpened) {
            quests->HideWindow();
            return;
        }
    }
    // During the tutorial the quit window is neither opened nor closed from here.
    if (GameDataManager::ShowTutorial()) return;
    if (IsWindowOpen(quitWindow)) HideQuitWindow();
    else ShowQuitWindow();
}

// Returns true whenever the window is open, even when it is still moving and nothing is closed;
// the caller then stops, so the press does not reach the layer below.
bool MenuController::CloseNotEnoughGemsWindow()
{
    StoreController* shop = StoreController::I;
    if (!shop || !shop->IsWindowOpen(shop->notEnoughGemsWindow)) return false;
    if (!shop->IsMoving(shop->notEnoughGemsWindow)) shop->NotEnoughGemsWindowOut();
    return true;
}

// A pack confirmation of either kind (the gems one would otherwise stay up over a closed
// shop), then the shop itself unless the not-enough-coins window is up over it.
bool MenuController::CloseShopWindow()
{
    StoreController* shop = StoreController::I;
    if (!shop) return false;
    if (shop->IsWindowOpen(shop->coinsPack.window)) {
        shop->HideCoinsPackConfirmationWindow();
        return true;
    }
    if (shop->IsWindowOpen(shop->gemsPack.window)) {
        shop->HideGemsPackConfirmationWindow();
        return true;
    }
    // With the not-enough-balance prompt over the shop this is false, and CloseActualWindow goes
    // on to its own check, which closes the prompt and leaves the shop open.
    if (shop->IsWindowOpen(shop->window) && !notEnougBalanceWindowVisible) {
        if (!shop->IsMoving(shop->window)) shop->HideStore();
        return true;
    }
    return false;
}

void MenuController::Update()
{
    if (Input::BackPressed()) HandleBackKey();
}

// Sends the back key to the layer the player sees. In the garage it closes the top window, on the
// map the steel pass window and then the map itself. It is ignored during the tutorial, a pending
// quest onboarding, the fuel onboarding and the map's own tutorial.
void MenuController::HandleBackKey()
{
    if (GameDataManager::ShowTutorial() || QuestOnboardingPending()) return;
    if (FuelController::I && FuelController::I->onboardingInProgress) return;
    if (!IsMapShown()) CloseActualWindow();
    else if (SteelPassWindow::I && SteelPassWindow::I->IsOpen()) SteelPassWindow::I->HideWindow(false);
    else if (!MapController::I || !MapController::I->mapTutorialInProgress) MapOut();
}

// Groups digits in threes with spaces. Going from the right keeps the remaining positions valid as
// the string grows: 1234567 gets a space at 4, then at 1, giving 1 234 567. 999 starts at position
// 0 and stays whole. The sign is put on last, so -1500 becomes -1 500 and is not counted as a
// digit.
std::string MenuController::FormatAmount(long long amount)
{
    std::string digits = std::to_string(std::llabs(amount));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), " ");
    return amount < 0 ? "-" + digits : digits;
}

// Price colours are refreshed with the amounts, since they depend on what the player can afford.
// Code that changes the balance has to call this for the labels to follow.
void MenuController::UpdateBalanceTexts()
{
    if (coinText) coinText->text = FormatAmount(BalanceManager::coins) + std::string(TextManager::coinTMP);
    if (gemText) gemText->text = FormatAmount(BalanceManager::gems) + std::string(TextManager::gemTMP);
    UpdatePriceTextColors();
}

void MenuController::UpdatePriceTextColors()
{
    if (UpgradePanelController::I) UpgradePanelController::I->SetUpgradesPriceColor();
}

// Joins level and section, so level 3, section 2 reads 3-2 after the stage word. It is called
// again after a language change because that word is translated.
void MenuController::SetStageName()
{
    if (!stageText) return;
    stageText->text = TextManager::stageText + " " + std::to_string(GameDataManager::I->LevelID()) + "-" +
                      std::to_string(GameDataManager::I->SectionID());
}

// Adds coins and moves progress forward by up to twelve steps. From level 1 with ten cars, nine
// steps reach level 10, the tenth finishes the game and the last two change nothing.
void MenuController::HAX()
{
    // Lives until the method returns, so it spans the coins, the progress steps and the refresh.
    PrefsTransaction cheat;
    BalanceManager::AddCoins(haxCoins);
    UpdateBalanceTexts();
    GameDataManager& progress = *GameDataManager::I;
    for (int i = 0; i < 12; ++i) {
        if (progress.LevelID() < progress.gameData.carCount) {
            progress.SetActualLevelID(progress.LevelID() + 1);
            progress.SetActualSectionID(1);
            // LevelID has already moved on here. Levels count from 1 and cars from 0, so after the
            // step from level 2 to 3 this selects car 2, and the next line unlocks that same car.
            progress.SetCarID(progress.LevelID() - 1);
            progress.UnlockCar(progress.LevelID() - 1);
        } else if (!progress.GameFinished()) {
            progress.FinishGame(true);
            if (MapController::I) MapController::I->ResetMap();
        }
    }
    RefreshAfterProgressChange();
}

// Redraws what depends on level and car after progress jumps, forward in HAX or back in
// ResetProgress. The progress has to be changed before this is called, as it is read afresh.
void MenuController::RefreshAfterProgressChange()
{
    SetActualCar();
    SetStageName();
    if (UpgradePanelController::I) UpgradePanelController::I->SetUpgradeUIObjects();
    if (MapController::I) MapController::I->ResetMap();
}

void MenuController::SetActualCar() { SetActualCar(GameDataManager::I->CarID()); }

// Sets the car whose index matches and hides the others. An id outside the list matches none, so
// no car is left on show.
void MenuController::SetActualCar(int carID)
{
    for (size_t id = 0; id < carUIObjects.size(); ++id) {
        CarUIObject* car = carUIObjects[id];
        if (!car) continue;
        if (static_cast<int>(id) == carID) car->Set();
        else car->gameObject().SetActive(false);
    }
}

// Refreshes only the current car, for a change such as a new upgrade; it does not hide the others,
// so after a change of car SetActualCar is the one to use.
void MenuController::SetCar()
{
    if (CarUIObject* car = GetCarUIObject(GameDataManager::I->CarID())) car->Set();
}

// Null for an id outside the list, and also for an empty slot in it, so callers check the result.
CarUIObject* MenuController::GetCarUIObject(int id) const
{
    return id >= 0 && id < static_cast<int>(carUIObjects.size()) ? carUIObjects[static_cast<size_t>(id)] : nullptr;
}

// Lifts the current car to the drop height with a random lean and arms the landing effect. It only
// places the car; DropCar gives it the push.
void MenuController::PrepareForCarDrop()
{
    CarUIObject* car = GetCarUIObject(GameDataManager::I->CarID());
    if (!car || !car->carBody) return;
    canShakeCamOnFall = true;
    // A side is picked first and then an angle between 10 and 40 degrees, so the car leans clearly
    // one way and does not come down level.
    const int tilt = Random::Range(0, 2) == 0 ? Random::Range(10, 40) : Random::Range(-40, -10);
    car->ToggleRigidbodies(true);
    // The wheels keep their place around the tilted body so the car falls in one piece.
    const Vector2 bodyAt = car->carBody->anchoredPosition;
    const Vector2 dropAt{bodyAt.x, dropStartY};
    const float radians = static_cast<float>(tilt) * 3.14159265f / 180.0f;
    car->carBody->anchoredPosition = dropAt;
    car->carBody->localRotation = static_cast<float>(tilt);
    for (UIImage* wheel : car->wheelImgs) {
        if (!wheel) continue;
        // Measured from the body's old place, saved before the lift, because the body itself has
        // already moved. The offset is then turned by the tilt: (100, -50) at 30 degrees becomes
        // about (111.6, 6.7), the wheel's place relative to the lifted body.
        const Vector2 offset = wheel->rectTransform().anchoredPosition - bodyAt;
        wheel->rectTransform().anchoredPosition = dropAt + Vector2{offset.x * std::cos(radians) - offset.y * std::sin(radians),
                                                                   offset.x * std::sin(radians) + offset.y * std::cos(radians)};
        wheel->rectTransform().localRotation = static_cast<float>(tilt);
    }
}

// Releases the car once in this controller's life; later calls return at once. The flag is set
// before the body is looked up, so a car without a rigid body also uses up the drop.
void MenuController::DropCar()
{
    if (hasFallenAlready) return;
    hasFallenAlready = true;
    // The request is used up, so leaving the map again shows the car standing.
    dropCarId = -1;
    canShakeCamOnFall = true;
    CarUIObject* car = GetCarUIObject(GameDataManager::I->CarID());
    Rigidbody2D* body = car && car->carBody ? car->carBody->gameObject().GetComponent<Rigidbody2D>() : nullptr;
    if (!body) return;
    body->SetSimulated(true);
    // A single downward push that starts the fall faster than from rest.
    body->AddForce({0.0f, -15.0f}, ForceMode2D::Impulse);
}

void MenuController::BeforeCarFallen()
{
    if (carDropSmoke) carDropSmoke->SetActive(true);
}

// Plays the landing once. The flag is armed by PrepareForCarDrop and DropCar and cleared on first
// contact, so further bounces, or a car that merely stands on the floor, cause no sound or shake.
void MenuController::OnCarFallen()
{
    if (!canShakeCamOnFall) return;
    canShakeCamOnFall = false;
    if (MenuMusicController::I) MenuMusicController::I->PlayCarDropSound();
    if (!garageBG) return;
    // The background is rocked around its present rotation, not the camera, and two of the values
    // are random so that landings differ.
    StartCoroutine(CameraShake::ShakeRotationTransform(garageBG, garageBG->localRotation, Random::Range(0.8f, 1.3f), 15.0f,
                                                       Random::Range(1.7f, 2.3f), std::nullopt));
}

// Settings and quit.

void MenuController::InitSettingsWindow()
{
    // Set without notifying, because the sliders already have listeners from WireButtons; a
    // notification would run the change handlers and store the volume again.
    if (musicSlider) musicSlider->SetValueWithoutNotify(SoundManager::musicVolume);
    if (soundSlider) soundSlider->SetValueWithoutNotify(SoundManager::soundVolume);
    if (musicBtnOff) musicBtnOff->SetActive(SoundManager::musicVolume == 0.0f);
    if (soundBtnOff) soundBtnOff->SetActive(SoundManager::soundVolume == 0.0f);
    if (settingsTitleText) settingsTitleText->text = TextManager::settingsText;
    if (gameNameText) gameNameText->text = std::string(Application::ProductName());
    if (versionText) versionText->text = "v" + std::string(Application::Version());
    // A language without a picture in the list leaves the current one in place.
    if (languageImg && TextManager::languageIdx < static_cast<int>(languageSprites.size())) {
        languageImg->SetSprite(languageSprites[static_cast<size_t>(TextManager::languageIdx)]);
    }
    // Progress can be reset only once the game is finished; ResetProgress checks the same
    // condition itself.
    if (resetProgressBtn) resetProgressBtn->interactable = GameDataManager::I->GameFinished();
}

void MenuController::SettingsWindowIn()
{
    if (settingsWindow) WindowIn(*settingsWindow, windowFader);
}

void MenuController::SettingsWindowOut()
{
    if (settingsWindow) WindowOut(*settingsWindow, windowFader);
}

// Switches between silence and the remembered volume. Toggle gets the same handler the slider
// uses, so the icon, the stored volume and the playing music are updated in one place.
void MenuController::MusicButtonPressed(bool silent)
{
    if (!silent) MenuMusicController::Click();
    VolumeMemory::Toggle(musicSlider, SoundManager::musicVolume, oldMusicKey, [this](float v) { SettingsSliderChangedMusic(v); });
}

void MenuController::SoundButtonPressed(bool silent)
{
    if (!silent) MenuMusicController::Click();
    VolumeMemory::Toggle(soundSlider, SoundManager::soundVolume, oldSoundKey, [this](float v) { SettingsSliderChangedSound(v); });
}

// The order matters: RememberBeforeSilence needs the old volume, which SetMusicVolume overwrites.
// When the slider goes from 0.7 to 0, SoundManager still holds 0.7 at the first call, so that
// value can be kept for unmuting.
void MenuController::SettingsSliderChangedMusic(float value)
{
    VolumeMemory::RememberBeforeSilence(value, SoundManager::musicVolume, oldMusicKey);
    if (musicBtnOff) musicBtnOff->SetActive(value == 0.0f);
    SoundManager::SetMusicVolume(value);
    if (MenuMusicController::I) MenuMusicController::I->UpdateMusicVolume();
}

// Same order as for music: the old volume is handed over before it is replaced.
void MenuController::SettingsSliderChangedSound(float value)
{
    VolumeMemory::RememberBeforeSilence(value, SoundManager::soundVolume, oldSoundKey);
    if (soundBtnOff) soundBtnOff->SetActive(value == 0.0f);
    SoundManager::SetSoundVolume(value);
}

void MenuController::RollLanguageLeft()
{
    MenuMusicController::Click();
    // The count is added before the remainder is taken so the index does not go below zero: with 8
    // languages, 0 becomes 7.
    SetLanguage((TextManager::languageIdx + TextManager::languageCount - 1) % TextManager::languageCount);
}

void MenuController::RollLanguageRight()
{
    MenuMusicController::Click();
    // Wraps from the last language to the first: with 8 languages, 7 becomes 0.
    SetLanguage((TextManager::languageIdx + 1) % TextManager::languageCount);
}

// Stores the choice and switches the texts before any label is refreshed; labels copy their
// strings, so refreshing earlier would leave the old language on them.
void MenuController::SetLanguage(int index)
{
    TextManager::languageIdx = index;
    if (languageImg && index < static_cast<int>(languageSprites.size())) languageImg->SetSprite(languageSprites[static_cast<size_t>(index)]);
    TextManager::SaveLanguageIdx();
    TextManager::ChangeLanguage(index);
    LanguageChanged();
    if (MenuTextController::I) MenuTextController::I->SetTexts();
}

// Refreshes the texts this menu writes itself, plus the chests and the quests; the remaining menu
// labels are set by MenuTextController in SetLanguage.
void MenuController::LanguageChanged()
{
    SetStageName();
    if (settingsTitleText) settingsTitleText->text = TextManager::settingsText;
    if (ChestsUIController::I) ChestsUIController::I->UpdateUI();
    if (QuestWindow::I) QuestWindow::I->UpdateItems();
}

// Allowed only after the game is finished. The data is reset first and the screens are redrawn
// from it, the steel pass items and button last.
void MenuController::ResetProgress()
{
    if (!GameDataManager::I->GameFinished()) return;
    if (GameController::I) GameController::I->ResetGameData();
    RefreshAfterProgressChange();
    if (SteelPassManager::I) {
        SteelPassManager::I->SetSteelPassItems();
        SteelPassManager::I->SetActivateButtonPosition();
    }
}

// A request during the window's slide is ignored, so a quick second back press does not start an
// opposite move halfway. The settings window uses the same fader.
void MenuController::ShowQuitWindow()
{
    if (!quitWindow || IsMoving(&quitWindow->gameObject())) return;
    WindowIn(*quitWindow, windowFader);
}

void MenuController::HideQuitWindow()
{
    if (!quitWindow || IsMoving(&quitWindow->gameObject())) return;
    WindowOut(*quitWindow, windowFader);
}

// Audio tweens are stopped first and the application closes a tenth of a second later.
void MenuController::QuitGame()
{
    if (MenuMusicController::I && MenuMusicController::I->musicSource) MenuMusicController::I->KillAllAudioTween();
    WTween::DelayedCall(0.1f, [] { Application::Quit(); }).SetUpdate(true);
}

} // namespace dh
