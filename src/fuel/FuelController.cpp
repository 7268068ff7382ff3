/*
 * Runs the fuel tank in the menu: it refills with time, sells fuel, refills and bigger tanks, and
 * leads a new player through one free refill. Drawing the interface also starts a routine that
 * compares the clock with a saved time each second and grants the units due; every fuel change
 * reported by the game data plans the full-tank notification anew. A purchase goes from a card to
 * the confirmation window and is charged only there. The onboarding borrows the same windows and
 * buttons, with onboardingInProgress switching their behaviour, and moves from step to step
 * through animation callbacks.
 */
#include "fuel/FuelController.h"

#include <algorithm>
#include <cstdio>

#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "fuel/NotificationPlanner.h"
#include "hud/CoinAnimator.h"
#include "localization/MenuTextController.h"
#include "localization/TextManager.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "platform/log/Log.h"
#include "platform/render/HexColor.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "presentation/UIAnimation.h"
#include "shop/StoreController.h"

namespace dh {

DH_REGISTER_COMPONENT(FuelController);

FuelController* FuelController::I = nullptr;

namespace {
// Used both to write and to read the saved time. With another format, times saved earlier no
// longer parse and the refill count starts again from now. It holds whole seconds only.
constexpr std::string_view kSavedFormat = "MM/dd/yy H:mm:ss";
constexpr float kHandPulse = 0.5f;
constexpr float kLiftDuration = 0.8f;

// The image's own colour at full alpha, whatever alpha an earlier fade has left in it.
Color Opaque(const UIImage& image) { return {image.color.r, image.color.g, image.color.b, 1.0f}; }

// Adding 0.5 rounds to the nearest step, so 0.5 becomes 128 and prints as 80. The clamp holds each
// channel to two digits, and six digits with the terminator fit the buffer.
std::string HexDigits(Color c)
{
    auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return digits;
}

void OnClick(Button* button, std::function<void()> action)
{
    if (button) button->onClick.AddListener(std::move(action));
}

void SetActive(GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// Shows only entry `index` of a row of pictures.
void ShowOnly(const std::vector<GameObject*>& objects, int index)
{
    // An index outside the row, such as -1, hides every picture, which callers use to show none.
    for (size_t i = 0; i < objects.size(); ++i) SetActive(objects[i], static_cast<int>(i) == index);
}

// Fading a whole card needs a CanvasGroup, so one is added the first time an item without it is
// faded.
CanvasGroup& GroupOf(RectTransform& item)
{
    CanvasGroup* group = item.gameObject().GetComponent<CanvasGroup>();
    return group ? *group : item.gameObject().AddComponent<CanvasGroup>();
}

bool Moving(const RectTransform* item) { return item && MenuController::IsMoving(&item->gameObject()); }
bool Open(const RectTransform* item) { return item && item->gameObject().activeSelf(); }
} // namespace

void FuelController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("menuDisplay", menuDisplay);
    reader.Ref("fuelTankProgressBar", fuelTankProgressBar);
    reader.Ref("fuelCostText", fuelCostText);
    reader.Ref("fuelTankTextLeft", fuelTankTextLeft);
    reader.Ref("fuelTankTextRight", fuelTankTextRight);
    reader.RefList("menuTanks", menuTanks);
    reader.RefList("menuPlusButtonExtenders", menuPlusButtonExtenders);
    reader.Ref("plusButton", plusButton);
    reader.Ref("window", window);
    reader.Ref("fader", fader);
    reader.Ref("closeButton", closeButton);
    reader.RefList("windowTanks", windowTanks);
    reader.Ref("btn1", btn1);
    reader.Ref("btn2", btn2);
    reader.Ref("btn3", btn3);
    reader.Ref("btn1Image", btn1Image);
    reader.Ref("btn2Image", btn2Image);
    reader.Ref("btn1Text", btn1Text);
    reader.Ref("btn2Text", btn2Text);
    reader.Ref("btn3Text", btn3Text);
    reader.Ref("card2Value", card2Value);
    reader.Ref("card3Content", card3Content);
    reader.Ref("card3Maxed", card3Maxed);
    reader.Ref("refillCard", refillCard);
    reader.Ref("confirmWindow", confirmWindow);
    reader.Ref("confirmWindowFader", confirmWindowFader);
    reader.Ref("confirmWindow_fuelContent", confirmWindow_fuelContent);
    reader.Ref("confirmWindow_refillContent", confirmWindow_refillContent);
    reader.Ref("confirmWindow_upgradeContent", confirmWindow_upgradeContent);
    reader.RefList("confirmWindow_tanks", confirmWindow_tanks);
    reader.Ref("confirmWindow_refill_valueText", confirmWindow_refill_valueText);
    reader.Ref("confirmWindow_buttonText", confirmWindow_buttonText);
    reader.Ref("confirmButton", confirmButton);
    reader.Ref("confirmButtonImage", confirmButtonImage);
    reader.Ref("confirmCancelButton", confirmCancelButton);
    reader.Ref("confirmationCard", confirmationCard);
    reader.Ref("onboardingParent", onboardingParent);
    reader.Ref("onboardingFader1", onboardingFader1);
    reader.Ref("onboardingHand", onboardingHand);
    reader.Read("costFuelInCoins", costFuelInCoins);
    reader.Read("costRefillInGems", costRefillInGems);
    reader.Read("fuelTankUpgradeCost", fuelTankUpgradeCost);
    std::vector<std::string> fontColors;
    reader.Read("confirmBtnFontColors", fontColors);
    // Colours beyond the array's size are ignored, and with fewer the remaining slots keep their
    // defaults. A text that does not parse is reported and the loop goes on to the next.
    for (size_t i = 0; i < fontColors.size() && i < confirmBtnFontColors.size(); ++i) {
        if (!ParseHexColor(fontColors[i], confirmBtnFontColors[i])) reader.Error("confirmBtnFontColors: not a colour: " + fontColors[i]);
    }
    reader.Read("confirmBtnBackgrounds", confirmBtnBackgrounds);
    reader.Read("costColorAffordable", costColorAffordable);
    reader.Read("costColorUnaffordable", costColorUnaffordable);
}

void FuelController::Reset() { I = nullptr; }

// The first instance to wake becomes the live one; a later one leaves before it wires a button or
// takes over a callback.
void FuelController::Awake()
{
    if (!I) I = this;
    if (I != this) return;
    // Until the onboarding has been completed the plus button stays hidden; Onboarding_Start
    // brings it out.
    if (plusButton) plusButton->gameObject().SetActive(OnboardingCompleted());
    SaveRefillTimeIfMissing();
    // The callback captures nothing and goes through I, so it does not hold on to an instance that
    // has been destroyed.
    GameDataManager::onCurrentFuelChanged = [] {
        if (I) I->SetFuelFullNotification();
    };
    languageListener = MenuTextController::OnLanguageChange.AddListener([this] { UpdateUI(); });
    WireButtons();
}

// An empty handle ends the refill loop at its next test, and lets a later UpdateUI start a new
// one.
void FuelController::OnDisable() { regularFuelRewardTimer.reset(); }

void FuelController::OnDestroy()
{
    if (I != this) return;
    MenuTextController::OnLanguageChange.RemoveListener(languageListener);
    GameDataManager::onCurrentFuelChanged = nullptr;
    I = nullptr;
}

void FuelController::WireButtons()
{
    OnClick(plusButton, [this] { ClickedPlusBtn(); });
    OnClick(closeButton, [this] { HideWindow(false); });
    OnClick(btn1, [this] { BtnClicked_Fuel(); });
    OnClick(btn2, [this] { BtnClicked_Refill(); });
    OnClick(btn3, [this] { BtnClicked_Upgrade(); });
    OnClick(confirmButton, [this] { ConfirmationWindowConfirmClicked(); });
    OnClick(confirmCancelButton, [this] { HideConfirmationWindow(); });
}

// Saved texts.

bool FuelController::OnboardingCompleted() const { return Prefs::Current().GetBool(onboardingKey); }

void FuelController::SetOnboardingCompleted(bool completed) { Prefs::Current().SetBool(onboardingKey, completed); }

// A missing or unreadable time reads as now, which makes the elapsed time about zero and grants
// nothing. Nothing is written here; SaveRefillTimeIfMissing does the repair.
DateTime FuelController::LastRegularFuelRewardDateTime() const
{
    const Prefs& prefs = Prefs::Current();
    if (!prefs.HasKey(lastRewardKey)) return DateTime::Now();
    const std::optional<DateTime> saved = DateTime::ParseExact(prefs.GetString(lastRewardKey), kSavedFormat);
    return saved ? *saved : DateTime::Now();
}

// Without an argument it saves the current time; the refill passes a time in the past instead, to
// keep the part of a step already waited.
void FuelController::SetLastRegularFuelRewardDateTimeToNow(std::optional<DateTime> dt)
{
    Prefs::Current().SetString(lastRewardKey, (dt ? *dt : DateTime::Now()).ToString(kSavedFormat));
}

// A missing time starts the count now; an unreadable one too, or the tank would never
// refill again (it would read as "now" at every step).
void FuelController::SaveRefillTimeIfMissing()
{
    const Prefs& prefs = Prefs::Current();
    if (!prefs.HasKey(lastRewardKey)) {
        SetLastRegularFuelRewardDateTimeToNow();
        return;
    }
    const std::string saved = prefs.GetString(lastRewardKey);
    if (DateTime::ParseExact(saved, kSavedFormat)) return;
    Log::Warning("fuel: unreadable " + std::string(lastRewardKey) + " '" + saved + "', counting from now");
    SetLastRegularFuelRewardDateTimeToNow();
}

// The refill.

Routine FuelController::RegularFuelTimerIEnumerator()
{
    // Awake has saved a time already; this covers a key that has been removed since then.
    if (!Prefs::Current().HasKey(lastRewardKey)) SetLastRegularFuelRewardDateTimeToNow();
    // The loop lives as long as the handle is set, which is why UpdateUI must fill it before the
    // first step runs.
    while (regularFuelRewardTimer) {
        GrantRegularFuel();
        co_await WaitRealtime(1.0f);
    }
}

// Works out the units from elapsed time, not from ticks of the routine, so time spent with the
// game closed counts in the same way.
void FuelController::GrantRegularFuel()
{
    const TimeSpan step = TimeSpan::FromMinutes(refillMinutes);
    const DateTime last = LastRegularFuelRewardDateTime();
    const TimeSpan diff = DateTime::Now() - last;
    // Strictly more than a step: exactly ten minutes gives one unit and carries five. A
    // clock set back gives a negative difference and nothing until it passes the saved time,
    // unless that lies more than a day ahead: a clock years off would stop the refill for
    // good, so the count starts again from now.
    if (-diff > TimeSpan::FromDays(1)) {
        Log::Warning("fuel: the last refill lies " + std::to_string(static_cast<int64_t>(-diff.TotalHours())) +
                     " hours ahead (clock set back?); counting from now");
        SetLastRegularFuelRewardDateTimeToNow();
        return;
    }
    if (diff <= step) return;
    // Taking one tick off turns "strictly more" into a plain division. With steps of five minutes,
    // 12 minutes give 2 units, while exactly 10 give 1.
    const int64_t units = (diff.Ticks() - 1) / step.Ticks();
    // The saved time moves by whole steps only: after 12 minutes it advances by 10, and the other
    // 2 count towards the next unit.
    const DateTime advanced = last + TimeSpan::FromTicks(units * step.Ticks());
    // The time goes first: the fuel write plans the full-tank notification from it. Both in
    // one transaction, so a stop between them neither loses nor repeats the units.
    PrefsTransaction refill;
    SetLastRegularFuelRewardDateTimeToNow(advanced);
    GameDataManager& progress = *GameDataManager::I;
    // The saved time has moved even if the tank is full, so units do not pile up for later: with
    // 97 due and room for 3, three are added and the rest lapse. The minimum is taken in 64 bits,
    // before the cast, so a very long absence cannot overflow.
    const int32_t room = progress.GetTankCapacity() - progress.CurrentFuel();
    if (room > 0) progress.SetCurrentFuel(progress.CurrentFuel() + static_cast<int32_t>(std::min<int64_t>(units, room)));
    UpdateUI();
    Log::Info("SetLastRegularFuelRewardDateTimeToNow(DateTime.Now.Add(-diff));  " + advanced.ToString(kSavedFormat));
}

// The gauge and the window.

float FuelController::GaugeFill(int fuel, int capacity)
{
    // Guards the division below; a tank without capacity shows an empty gauge.
    if (capacity <= 0) return 0.0f;
    float offset = 0.0f;
    // Pushes the bar 0.03 up in the lower half and 0.03 down from the middle on. With a capacity
    // of 20, fuel 5 shows 0.28, fuel 10 shows 0.47 and a full tank 0.97; 0 and 1 stay unshifted.
    if (fuel > 1) offset = fuel < capacity / 2 ? 0.03f : -0.03f;
    return static_cast<float>(fuel) / static_cast<float>(capacity) + offset;
}

// Redraws everything and, as a side effect, makes sure the refill routine is running. While
// routines cannot run it only draws, and a later call starts the loop.
void FuelController::UpdateUI()
{
    UpdateUI_Menu();
    UpdateUI_Window();
    if (regularFuelRewardTimer || !CanRunRoutines()) return;
    // Stored before the routine's first step runs, which calls back in here.
    regularFuelRewardTimer = RoutineHandle{};
    const RoutineHandle started = StartCoroutine(RegularFuelTimerIEnumerator());
    // If the first step led to the timer being cleared, the handle is not stored, as storing it
    // would bring the stopped loop back to life.
    if (regularFuelRewardTimer) regularFuelRewardTimer = started;
}

void FuelController::UpdateUI_Menu()
{
    const GameDataManager& progress = *GameDataManager::I;
    const int fuel = progress.CurrentFuel();
    const int cap = progress.GetTankCapacity();
    const int cost = progress.GetCurrentLevelFuelCost();
    if (fuelTankProgressBar) fuelTankProgressBar->fillAmount = GaugeFill(fuel, cap);
    if (fuelCostText) {
        // Fuel equal to the cost is enough, so the warning colour appears only below it.
        const Color costColor = fuel < cost ? costColorUnaffordable : costColorAffordable;
        fuelCostText->text = TextManager::FUEL_COST + ":<color=#" + HexDigits(costColor) + "> " + std::to_string(cost) + "<sprite=0>";
    }
    if (fuelTankTextLeft) fuelTankTextLeft->text = std::to_string(fuel);
    if (fuelTankTextRight) fuelTankTextRight->text = "<size=70%><color=#95A637>/" + std::to_string(cap) + "</size><sprite=0>";
    ShowOnly(menuTanks, progress.TankLevel());
    // The extender beside the plus button follows the tank level, but -1 hides them all until the
    // onboarding is completed.
    ShowOnly(menuPlusButtonExtenders, OnboardingCompleted() ? progress.TankLevel() : -1);
}

// One look for the two cards that add fuel: a full tank swaps the price for maxText, switches the
// picture off and blocks the tap.
void FuelController::SetCardButton(Button* button, UIImage* image, Text* label, bool full, const std::string& price)
{
    if (label) label->text = full ? maxText : price;
    if (image) image->SetEnabled(!full);
    if (button) button->interactable = !full;
}

void FuelController::UpdateUI_Window()
{
    const GameDataManager& progress = *GameDataManager::I;
    const int cap = progress.GetTankCapacity();
    const int level = progress.TankLevel();
    const bool full = progress.CurrentFuel() >= cap;
    SetCardButton(btn1, btn1Image, btn1Text, full, std::to_string(costFuelInCoins) + " <sprite=0>");
    const std::string capacityText = "+" + std::to_string(cap);
    if (card2Value) card2Value->text = capacityText;
    if (confirmWindow_refill_valueText) confirmWindow_refill_valueText->text = capacityText;
    // The onboarding owns the refill card's button until it ends.
    if (!onboardingInProgress) SetCardButton(btn2, btn2Image, btn2Text, full, std::to_string(costRefillInGems) + " <sprite=1>");
    ShowOnly(windowTanks, level);
    // Levels run from 0 to 2. ApplyPurchase tests the same limit, so a further tank size means
    // changing both places.
    const bool maxed = level >= 2;
    SetActive(card3Content, !maxed);
    SetActive(card3Maxed, maxed);
    if (btn3) btn3->interactable = !maxed;
    // The card shows fuelTankUpgradeCost at the current level, while the charge comes from
    // TankPrices at the next one: at level 0, entry 0 here against entry 1 there. The two lists
    // have to agree for the player to pay what the card says.
    if (!maxed && btn3Text && level < static_cast<int>(fuelTankUpgradeCost.size())) {
        btn3Text->text = std::to_string(fuelTankUpgradeCost[static_cast<size_t>(level)]) + " <sprite=1>";
    }
}

void FuelController::DoCurrentFuelTextHighlightAnimation()
{
    if (!fuelTankTextLeft) return;
    Text& number = *fuelTankTextLeft;
    // The colour is noted before the tween changes it, so the second tween can lead back from
    // white.
    const Color own = number.color;
    WTween::PunchScale(number.transform(), {0.1f, 0.1f, 0.0f}, 0.24f).SetUpdate(true);
    Text* target = &number;
    WTween::ColorTo(number, Color::White(), 0.3f).SetUpdate(true).OnComplete([target, own] {
        WTween::ColorTo(*target, own, 0.25f).SetUpdate(true);
    });
}

// Play, the plus button and the windows.

void FuelController::ClickedPlayWithoutFuel()
{
    if (OnboardingCompleted()) {
        ShowWindow();
        return;
    }
    // Further taps on play while the onboarding runs are dropped, as a second start would lift the
    // menu display again and overwrite the place it has to return to.
    if (onboardingInProgress) return;
    onboardingInProgress = true;
    Onboarding_Start();
}

void FuelController::ClickedPlusBtn()
{
    // The window starts to move in first; the onboarding then shrinks the refill card and sets its
    // texts, ready for the step that follows when the window has arrived.
    ShowWindow();
    if (!OnboardingCompleted()) Onboarding_ClickedPlus();
}

bool FuelController::IsWindowOpen() const { return Open(window); }
bool FuelController::IsConfirmationWindowOpen() const { return Open(confirmWindow); }
bool FuelController::IsWindowMoving() const { return Moving(window); }
bool FuelController::IsConfirmationWindowMoving() const { return Moving(confirmWindow); }

void FuelController::SetShopBtnInteractable(bool vl)
{
    if (MenuController::I && MenuController::I->storeBtn) MenuController::I->storeBtn->interactable = vl;
}

// Does nothing while the window is moving or the tutorial is showing. The shop button goes dead
// and the map and play buttons leave until HideWindow(false) brings them back.
void FuelController::ShowWindow()
{
    if (!window || IsWindowMoving() || GameDataManager::ShowTutorial()) return;
    // The tank may have changed since the cards were last drawn (a run's cost).
    UpdateUI_Window();
    SetShopBtnInteractable(false);
    MenuController* menu = MenuController::I;
    if (menu) menu->MapAndPlayButtonsOut(0.0f);
    MenuMusicController::ClickAndPopUp();
    UIAnimation::MoveInRectTransform(*window, {0.0f, 0.0f}, 0.0f, [this] {
        // The callback runs at the end of the move, so the onboarding lifts the card only once it
        // is in its final place.
        if (onboardingInProgress) Onboarding_OpenedWindow();
    });
    if (fader) UIAnimation::FadeInImage(*fader, Opaque(*fader), 0.0f, MenuController::faderAlpha);
    // Records the fuel window with the menu as the last one opened; closing it normally clears
    // that, while giving way to the confirmation window does not.
    if (menu) menu->SetLastOpenedWindow(MenuController::ReopenableWindowIdentifier::Fuel);
}

// A silent hide is for the change to the confirmation window: no click sound, the menu buttons
// stay out, the shop button stays dead and the menu still remembers the fuel window.
void FuelController::HideWindow(bool silent)
{
    if (!window || IsWindowMoving()) return;
    if (!silent) {
        if (MenuController* menu = MenuController::I) {
            menu->MapAndPlayButtonsIn(0.0f);
            menu->ClearLastOpenedWindow();
        }
        MenuMusicController::ClickAndPopUp();
        SetShopBtnInteractable(true);
    }
    UIAnimation::MoveOutRectTransform({0.0f, windowHiddenY}, *window, 0.0f);
    if (fader && fader->gameObject().activeSelf()) UIAnimation::FadeOutImage(*fader, Opaque(*fader), 0.0f);
}

// Purchases.

void FuelController::NotEnoughGems()
{
    if (StoreController::I) StoreController::I->NotEnoughGemsWindowIn();
}

// Only opens the confirmation; no coins move yet. The type must be set before the window is shown,
// because its content, price and colours are chosen from it.
void FuelController::BtnClicked_Fuel()
{
    if (IsWindowMoving()) return;
    if (BalanceManager::coins < costFuelInCoins) {
        if (MenuController::I) MenuController::I->NotEnoughBalanceWindowIn(BalanceManager::BalanceType::Coins);
        return;
    }
    confirmationType = ConfirmationType::Fuel;
    ShowConfirmationWindow();
}

void FuelController::BtnClicked_Refill()
{
    if (IsWindowMoving()) return;
    // The onboarding refill is free, so it branches off before the gem check; a player without
    // gems would otherwise be stuck here.
    if (onboardingInProgress) {
        Onboarding_RefillClicked();
        return;
    }
    if (BalanceManager::gems < costRefillInGems) {
        NotEnoughGems();
        return;
    }
    confirmationType = ConfirmationType::Refill;
    ShowConfirmationWindow();
}

void FuelController::BtnClicked_Upgrade()
{
    if (IsWindowMoving()) return;
    const GameDataManager& progress = *GameDataManager::I;
    const int next = progress.TankLevel() + 1;
    // At the last tank there is no next price, and the tap ends without a window.
    if (next >= static_cast<int>(progress.TankPrices.size())) return;
    if (BalanceManager::gems < progress.TankPrices[static_cast<size_t>(next)]) {
        NotEnoughGems();
        return;
    }
    confirmationType = ConfirmationType::Upgrade;
    ShowConfirmationWindow();
}

// Gives both the price on the confirm button and the amount ApplyPurchase charges, so the two
// cannot differ while the type and tank level stay the same. An upgrade from level 0 costs
// TankPrices[1].
int FuelController::ConfirmationPrice() const
{
    const GameDataManager& progress = *GameDataManager::I;
    switch (confirmationType) {
    case ConfirmationType::Fuel: return costFuelInCoins;
    case ConfirmationType::Refill: return costRefillInGems;
    case ConfirmationType::Upgrade: break;
    }
    const size_t next = static_cast<size_t>(progress.TankLevel() + 1);
    return next < progress.TankPrices.size() ? progress.TankPrices[next] : 0;
}

void FuelController::ShowConfirmationWindow()
{
    if (!confirmWindow || IsConfirmationWindowMoving()) return;
    // The fuel window leaves silently, as HideConfirmationWindow will bring it back.
    HideWindow(true);
    const bool coins = confirmationType == ConfirmationType::Fuel;
    SetActive(confirmWindow_fuelContent, confirmationType == ConfirmationType::Fuel);
    SetActive(confirmWindow_refillContent, confirmationType == ConfirmationType::Refill);
    SetActive(confirmWindow_upgradeContent, confirmationType == ConfirmationType::Upgrade);
    ShowOnly(confirmWindow_tanks, confirmationType == ConfirmationType::Upgrade ? GameDataManager::I->TankLevel() : -1);
    // Index into the button's font colours and backgrounds: 0 for a price in coins, 1 for one in
    // gems. An entry that is not there leaves the current look.
    const size_t dress = coins ? 0 : 1;
    if (confirmWindow_buttonText) {
        confirmWindow_buttonText->text = std::to_string(ConfirmationPrice()) + (coins ? " <sprite=0>" : " <sprite=1>");
        if (dress < confirmBtnFontColors.size()) confirmWindow_buttonText->color = confirmBtnFontColors[dress];
        if (onboardingInProgress) confirmWindow_buttonText->text = TextManager::INGAME_STUFF_7;
    }
    if (confirmButtonImage && dress < confirmBtnBackgrounds.size()) confirmButtonImage->SetSprite(confirmBtnBackgrounds[dress]);
    // Confirm taps count only after the window has arrived; the callback below opens the gate.
    canClickConfirm = false;
    UIAnimation::MoveInRectTransform(*confirmWindow, {0.0f, 0.0f}, 0.0f, [this] {
        canClickConfirm = true;
        if (onboardingInProgress) Onboarding_ConfirmationWindowOpened();
    });
    MenuMusicController::ClickAndPopUp();
    if (confirmWindowFader) UIAnimation::FadeInImage(*confirmWindowFader, Opaque(*confirmWindowFader), 0.0f, MenuController::faderAlpha);
}

// Closing always leads back to the fuel window, after a purchase as well as after a cancel.
// ShowWindow draws the cards afresh on the way.
void FuelController::HideConfirmationWindow()
{
    if (!confirmWindow || IsConfirmationWindowMoving()) return;
    canClickConfirm = false;
    MenuMusicController::ClickAndPopUp();
    UIAnimation::MoveOutRectTransform({0.0f, confirmWindowHiddenY}, *confirmWindow, 0.0f);
    if (confirmWindowFader && confirmWindowFader->gameObject().activeSelf()) {
        UIAnimation::FadeOutImage(*confirmWindowFader, Opaque(*confirmWindowFader), 0.0f);
    }
    ShowWindow();
}

void FuelController::ConfirmationWindowConfirmClicked()
{
    MenuMusicController::Click();
    if (!canClickConfirm) return;
    // Closed on the first accepted tap, so a double tap cannot buy twice. It opens again when the
    // window next finishes moving in.
    canClickConfirm = false;
    if (onboardingInProgress) {
        // The free refill and the end of the onboarding land together: it is given once.
        PrefsTransaction refill;
        GameDataManager::I->SetCurrentFuel(GameDataManager::I->GetTankCapacity());
        UpdateUI();
        // Only starts the closing animation; its last step ends the onboarding and hides the
        // window, which is why this branch returns without hiding it.
        Onboarding_RefillConfirmClicked();
        if (confirmWindow_buttonText) confirmWindow_buttonText->text = TextManager::INGAME_STUFF_7;
        return;
    }
    // May return without buying if the balance has dropped; the window closes all the same.
    ApplyPurchase();
    HideConfirmationWindow();
    UpdateUI();
}

// The balance is checked again: it may have changed while the window was up.
void FuelController::ApplyPurchase()
{
    GameDataManager& progress = *GameDataManager::I;
    // Read before anything changes: raising the tank level further down would make the same call
    // return the price of the next upgrade.
    const int price = ConfirmationPrice();
    MenuController* menu = MenuController::I;
    // Groups the payment with what it buys, so a stop in between does not leave coins or gems
    // spent and no fuel given. It lasts until the function returns.
    PrefsTransaction purchase;
    if (confirmationType == ConfirmationType::Fuel) {
        if (BalanceManager::coins < price) return;
        const int before = BalanceManager::coins;
        BalanceManager::SpendCoins(price);
        // The pack is cut at the capacity and the full price is still charged: with room for 2
        // units, a larger pack adds just 2.
        progress.SetCurrentFuel(std::min(progress.CurrentFuel() + fuelPerPurchase, progress.GetTankCapacity()));
        CoinAnimator* animator = StoreController::I ? StoreController::I->coinAnimator : nullptr;
        if (animator && menu) animator->AnimateCoinsTextNoDelay(menu->coinText, before, BalanceManager::coins, 0.0f, 0.4f);
        return;
    }
    if (BalanceManager::gems < price) return;
    if (confirmationType == ConfirmationType::Upgrade && progress.TankLevel() >= 2) return;
    const int before = BalanceManager::gems;
    BalanceManager::SpendGems(price);
    // The level goes up before the fill, so the fuel is set from the capacity of the new tank and
    // not the old one.
    if (confirmationType == ConfirmationType::Upgrade) progress.SetTankLevel(progress.TankLevel() + 1);
    progress.SetCurrentFuel(progress.GetTankCapacity());
    CoinAnimator* animator = StoreController::I ? StoreController::I->gemAnimator : nullptr;
    if (animator && menu) animator->AnimateCoinsTextNoDelay(menu->gemText, before, BalanceManager::gems, 0.0f, 0.4f);
}

// The full-tank notification.

void FuelController::SetFuelFullNotification()
{
    const GameDataManager& progress = *GameDataManager::I;
    const int cap = progress.GetTankCapacity();
    const int fuel = progress.CurrentFuel();
    if (fuel >= cap) {
        NotificationPlanner::CancelSaved(fullNotificationIdKey);
        return;
    }
    // One step for each missing unit, counted from the last saved refill: with steps of five
    // minutes, 17 of 20 units and a saved time of 12:00 give 12:15. The ten seconds added below
    // also carry it past the exact mark, where the last unit is not yet due.
    DateTime fire = LastRegularFuelRewardDateTime().AddMinutes(refillMinutes * (cap - fuel));
    fire = NotificationPlanner::NightShift(fire, NotificationPlanner::fuelAndQuestMorning).AddSeconds(10);
    // Pointers to the texts, not copies, so the static arrays still give the current wording after
    // TextManager's strings change.
    static const std::string* const titles[] = {&TextManager::NOTIF_TANK_REFILL_1_TITLE, &TextManager::NOTIF_TANK_REFILL_2_TITLE,
                                                &TextManager::NOTIF_TANK_REFILL_3_TITLE};
    static const std::string* const texts[] = {&TextManager::NOTIF_TANK_REFILL_1_TEXT, &TextManager::NOTIF_TANK_REFILL_2_TEXT,
                                               &TextManager::NOTIF_TANK_REFILL_3_TEXT};
    // One index picks both title and text, so the arrays must keep the same order and length, and
    // the index has to stay below 3; it is not checked here.
    const size_t index = static_cast<size_t>(NotificationPlanner::NextTextIndex(fullNotificationTextKey));
    // Stored under the same key that the full-tank branch cancels, so one notification of this
    // kind is planned at a time.
    NotificationPlanner::Replace(fullNotificationIdKey, NotificationPlanner::Kind::FuelFull,
                                 NotificationPlanner::Make(*titles[index], *texts[index], fire, "fuel"));
}

// The onboarding: each step starts when the previous animation ends.

FuelController::Lifted FuelController::Lift(RectTransform& item)
{
    Lifted place{item.gameObject().parent(), item.gameObject().GetSiblingIndex()};
    if (onboardingParent) item.gameObject().SetParent(&onboardingParent->gameObject(), true);
    if (onboardingHand) onboardingHand->gameObject().SetAsLastSibling();
    return place;
}

void FuelController::PutBack(RectTransform& item, const Lifted& place)
{
    // A place without a parent offers nowhere to go back to, so the item stays where it is.
    if (!place.parent) return;
    item.gameObject().SetParent(place.parent, true);
    item.gameObject().SetSiblingIndex(place.sibling);
}

void FuelController::PointHandAt(const RectTransform& target)
{
    if (!onboardingHand) return;
    UIImage& hand = *onboardingHand;
    // Clears earlier tweens first; a fade-out still running from the previous step would work
    // against the new pulse, which repeats without end until HandOut stops it.
    WTween::Kill(TweenTag(hand));
    hand.gameObject().SetActive(true);
    hand.gameObject().SetAsLastSibling();
    hand.transform().SetPosition(target.position());
    hand.color.a = 0.0f;
    WTween::Fade(hand, 1.0f, kHandPulse).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
}

void FuelController::HandOut(bool hideAfter)
{
    if (!onboardingHand) return;
    UIImage* hand = onboardingHand;
    // The pulse never ends by itself, so it must be killed before the fade, or both would drive
    // the same alpha.
    WTween::Kill(TweenTag(*hand));
    WTween::Fade(*hand, 0.0f, kHandPulse).SetUpdate(true).OnComplete([hand, hideAfter] {
        if (hideAfter) hand->gameObject().SetActive(false);
    });
}

// Brings the menu display up under the onboarding's parent, over which the fader has come in, and
// points the hand at the plus button, the one way on from here.
void FuelController::Onboarding_Start()
{
    if (onboardingParent) onboardingParent->gameObject().SetActive(true);
    if (onboardingFader1) UIAnimation::FadeInImage(*onboardingFader1, Opaque(*onboardingFader1), 0.0f, MenuController::faderAlpha);
    if (menuDisplay) menuDisplayPlace = Lift(*menuDisplay);
    if (plusButton) {
        plusButton->gameObject().SetActive(true);
        if (RectTransform* plus = plusButton->gameObject().rectTransform()) PointHandAt(*plus);
    }
}

void FuelController::Onboarding_ClickedPlus()
{
    HandOut(false);
    // Starts the card at zero size; Onboarding_OpenedWindow grows it to full size once the window
    // is in place.
    if (refillCard) refillCard->localScale = {0.0f, 0.0f, 1.0f};
    if (btn2Text) btn2Text->text = TextManager::INGAME_STUFF_7;
    if (confirmWindow_buttonText) confirmWindow_buttonText->text = TextManager::INGAME_STUFF_7;
}

void FuelController::Onboarding_OpenedWindow()
{
    if (menuDisplay) {
        RectTransform* display = menuDisplay;
        // Copied so that both callbacks work on their own item and place. The display changes
        // parent while it is faded out, so the jump is not seen.
        const Lifted place = menuDisplayPlace;
        WTween::FadeGroup(GroupOf(*display), 0.0f, 2.0f).SetUpdate(true).OnComplete([display, place] {
            PutBack(*display, place);
            WTween::FadeGroup(GroupOf(*display), 1.0f, 3.0f).SetUpdate(true);
        });
    }
    // The tap is accepted only when the card has reached full size, the moment the hand appears as
    // well.
    if (btn2) btn2->interactable = false;
    if (!refillCard) return;
    refillCardPlace = Lift(*refillCard);
    WTween::Scale(*refillCard, 1.0f, kLiftDuration).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([this] {
        if (btn2) btn2->interactable = true;
        // At the price, where the card says what the tap does.
        if (btn2Image) PointHandAt(btn2Image->rectTransform());
        else if (refillCard) PointHandAt(*refillCard);
    });
}

// Blocks a second tap, fades the card out and puts it back in the fuel window before the
// confirmation opens. The card stays transparent until Onboarding_ConfirmationWindowOpened
// restores it, when the fuel window is out of the way.
void FuelController::Onboarding_RefillClicked()
{
    if (btn2) btn2->interactable = false;
    HandOut(false);
    auto next = [this] {
        if (refillCard) {
            PutBack(*refillCard, refillCardPlace);
            refillCard->localScale = {1.0f, 1.0f, 1.0f};
        }
        confirmationType = ConfirmationType::Refill;
        ShowConfirmationWindow();
    };
    // Without a card there is no fade to wait for, so the next step runs at once.
    if (!refillCard) {
        next();
        return;
    }
    WTween::FadeGroup(GroupOf(*refillCard), 0.0f, 0.17f).SetUpdate(true).OnComplete(next);
}

void FuelController::Onboarding_ConfirmationWindowOpened()
{
    if (refillCard) WTween::FadeGroup(GroupOf(*refillCard), 1.0f, 0.1f).SetUpdate(true);
    if (confirmButton) confirmButton->interactable = false;
    if (!confirmationCard) return;
    // The place is noted and the card lifted before it shrinks to zero, and the confirm button
    // wakes when it has grown back.
    confirmationCardPlace = Lift(*confirmationCard);
    confirmationCard->localScale = {0.0f, 0.0f, 1.0f};
    WTween::Scale(*confirmationCard, 1.0f, kLiftDuration).SetEase(Ease::OutBack).SetUpdate(true).OnComplete([this] {
        if (confirmButton) {
            confirmButton->interactable = true;
            if (RectTransform* button = confirmButton->gameObject().rectTransform()) PointHandAt(*button);
        }
    });
}

void FuelController::Onboarding_RefillConfirmClicked()
{
    // Saved at once, inside the caller's transaction along with the free fuel, and not after the
    // fade; leaving the game during the animation does not offer the refill again.
    SetOnboardingCompleted(true);
    HandOut(true);
    auto finish = [this] {
        if (confirmationCard) PutBack(*confirmationCard, confirmationCardPlace);
        if (onboardingParent) onboardingParent->gameObject().SetActive(false);
        // Cleared before the window is hidden: that reopens the fuel window, whose callback would
        // otherwise begin the onboarding steps again, and the redraw after it would leave the
        // refill card's button alone.
        onboardingInProgress = false;
        HideConfirmationWindow();
        UpdateUI();
    };
    if (!onboardingFader1) {
        finish();
        return;
    }
    WTween::Fade(*onboardingFader1, 0.0f, 0.7f).SetUpdate(true).OnComplete(finish);
}

} // namespace dh
