/*
 * Runs the shop: the window and its categories, the pack and doubler purchases, the daily bonus
 * card and the badge on the shop buttons. Awake loads the data and wires the buttons, Start
 * measures the scroll points, and Init fills the cards and starts the bonus and badge routines, so
 * Init has to come after Awake. A pack purchase runs from the card through a balance check and a
 * confirmation window to BalanceManager, and then the counters animate. DailyBonus and ShopBadge
 * keep the saved state; the active state of dailyBonusGreen tells the rest of the class that a
 * bonus can be collected.
 */
#include "shop/StoreController.h"

#include <cmath>

#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "fuel/NotificationPlanner.h"
#include "hud/CoinAnimator.h"
#include "localization/MenuTextController.h"
#include "localization/TextManager.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "menu/UpgradePanelController.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "presentation/UIAnimation.h"
#include "shop/DailyBonus.h"
#include "shop/ShopBadge.h"
#include "shop/StoreCard.h"

namespace dh {

DH_REGISTER_COMPONENT(StoreController);

StoreController* StoreController::I = nullptr;
// Static, so it outlives the component. Init raises it from the saved value but doesn't lower it;
// Reset does that.
bool StoreController::coinDoublerPurchased = false;

namespace {

constexpr float faderAlpha = 0.65f;
constexpr float notEnoughFaderStartAlpha = 0.85f;
constexpr float counterSeconds = 0.4f;
// The badge routine looks at the saved time at this interval, so a seen mark can run out about ten
// seconds late.
constexpr float refreshStepSeconds = 10.0f;
// The bar and title tweens share this id, so one Kill stops the whole move.
constexpr const char* categoryBarTweenId = "StoreCategoryBar";

// An earlier fade may have left the image with a low alpha; the fades start from its colour at
// full alpha instead.
Color Opaque(const UIImage& image) { return {image.color.r, image.color.g, image.color.b, 1.0f}; }

void OnClick(Button* button, std::function<void()> action)
{
    if (button) button->onClick.AddListener(std::move(action));
}

void SetActive(GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

// Also false while there is no GameDataManager, which keeps the bonus locked until the game data
// exists.
bool Section2OfLevel1Unlocked() { return GameDataManager::I && GameDataManager::I->IsSectionUnlocked(1, 2); }

std::string Amount(int amount, std::string_view symbol) { return MenuController::FormatAmount(amount) + std::string(symbol); }

// The primary pointer: the first one down, or released, this frame.
const Input::Pointer* PrimaryPointer()
{
    const std::vector<Input::Pointer>& pointers = Input::Pointers();
    return pointers.empty() ? nullptr : &pointers.front();
}

// Both confirmation windows follow one naming scheme in the scene: the prefix coinsPack gives
// coinsPackConfirmationWindow, coinsPackConfirm_price and so on. A part named differently would
// not be found for that pack.
void ReadPack(PropertyReader& reader, const std::string& prefix, StoreController::PackConfirmation& pack)
{
    reader.Ref(prefix + "ConfirmationWindow", pack.window);
    reader.Ref(prefix + "ConfirmationFader", pack.fader);
    reader.Ref(prefix + "Confirm_price", pack.price);
    reader.Ref(prefix + "Confirm_title", pack.title);
    reader.Ref(prefix + "Confirm_value", pack.value);
    reader.Ref(prefix + "Confirm_image", pack.picture);
    reader.Ref(prefix + "Confirm_trblietky", pack.sparkles);
    reader.Ref(prefix + "ConfirmButton", pack.confirmButton);
    reader.Ref(prefix + "CancelButton", pack.cancelButton);
}

} // namespace

void StoreController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("window", window);
    reader.Ref("closeButton", closeButton);
    reader.Ref("scrollRect", scrollRect);
    reader.RefList("groups", groups);
    reader.Ref("categoryBar", categoryBar);
    reader.RefList("categoryTitles", categoryTitles);
    reader.Read("categoryTitleColorON", categoryTitleColorON);
    reader.Read("categoryTitleColorOFF", categoryTitleColorOFF);
    reader.RefList("allCards", allCards);
    reader.Ref("card_Bonus", card_Bonus);
    reader.Ref("card_CashDoubler", card_CashDoubler);
    ReadPack(reader, "coinsPack", coinsPack);
    ReadPack(reader, "gemsPack", gemsPack);
    reader.Ref("notEnoughGemsWindow", notEnoughGemsWindow);
    reader.Ref("notEnoughGemsFader", notEnoughGemsFader);
    reader.Ref("notEnoughGemsCloseButton", notEnoughGemsCloseButton);
    reader.Ref("notEnoughGemsShopButton", notEnoughGemsShopButton);
    reader.Ref("coinAnimator", coinAnimator);
    reader.Ref("gemAnimator", gemAnimator);
    reader.Ref("menuStoreButton", menuStoreButton);
    reader.Ref("garageShopButton", garageShopButton);
    reader.RefList("menuStoreButtonShines", menuStoreButtonShines);
    reader.Ref("bonus_descText", bonus_descText);
    reader.Ref("bonusGrey_descText", bonusGrey_descText);
    reader.Ref("dailyBonusGreen", dailyBonusGreen);
    reader.Ref("dailyBonusGrey", dailyBonusGrey);
    reader.Ref("nextInText_Bonus", nextInText_Bonus);
    reader.Ref("nextInLabelText_Bonus", nextInLabelText_Bonus);
    reader.Ref("garageDailyRewardFrame", garageDailyRewardFrame);
    reader.Ref("shopFrame", shopFrame);
    reader.Ref("menuNotificationIcon", menuNotificationIcon);
    reader.Ref("menuNotificationIcon2", menuNotificationIcon2);
    reader.Ref("menuNotificationText", menuNotificationText);
    reader.Ref("menuNotificationText2", menuNotificationText2);
}

// Clears only the flag; the saved doubler key and BalanceManager::coinDoubler stay as they are.
void StoreController::Reset() { coinDoublerPurchased = false; }

void StoreController::Awake()
{
    // The first instance to wake keeps the pointer; a later one still works but is not reachable
    // through I.
    if (!I) I = this;
    data = StoreData::Load();
    costCoinDoublerInGems = data.costCoinDoublerInGems;
    // Called once per object, since the listeners are added and not replaced: a second call would
    // make one click act twice. It needs the references and product IDs that ReadProperties fills
    // in.
    WireButtons();
}

void StoreController::OnEnable()
{
    // A negative handle means not registered, so a second enable without a disable between them
    // adds no second listener.
    if (languageListener < 0) languageListener = MenuTextController::OnLanguageChange.AddListener([this] { LanguageChanged(); });
}

// The bonus and badge routines end with the object; a later Init starts them again.
void StoreController::OnDisable()
{
    MenuTextController::OnLanguageChange.RemoveListener(languageListener);
    languageListener = -1;
    StopAllCoroutines();
    dailyGiftTimer = {};
    notiIconRefreshTimer = {};
    // Without lowering the flag, the next Init would take the badge routine for running and not
    // start it.
    refreshTimerSet = false;
}

void StoreController::OnDestroy()
{
    // The language listener holds this object's address, so it has to be gone before the object
    // is.
    OnDisable();
    WTween::Kill(categoryBarTweenId);
    // A second instance being destroyed must not clear the pointer of the one in use.
    if (I == this) I = nullptr;
}

void StoreController::WireButtons()
{
    OnClick(menuStoreButton, [this] { ShowStore(); });
    // The garage entry follows the top bar's button, which the other windows lock.
    OnClick(garageShopButton, [this] {
        if (!menuStoreButton || menuStoreButton->interactable) ShowStore();
    });
    OnClick(closeButton, [this] { HideStore(); });
    for (size_t c = 0; c < categoryTitles.size(); ++c) {
        // A category title is clickable when its text object also carries a Button; otherwise
        // OnClick gets null and skips it.
        Button* title = categoryTitles[c] ? categoryTitles[c]->gameObject().GetComponent<Button>() : nullptr;
        const int category = static_cast<int>(c);
        OnClick(title, [this, category] { OnCategoryClicked(category); });
    }
    for (StoreCard* card : allCards) {
        // The bonus and the doubler may be listed among the cards but have handlers of their own,
        // added below. Without this skip they would get a BuyPack listener as well.
        if (!card || card == card_Bonus || card == card_CashDoubler) continue;
        // The listener keeps its own copy of the ID, and BuyPack finds the card again by it. A
        // productID changed after Awake would not reach the listener.
        const std::string id = card->productID;
        OnClick(card->gameObject().GetComponent<Button>(), [this, id] { BuyPack(id); });
    }
    if (card_Bonus) OnClick(card_Bonus->gameObject().GetComponent<Button>(), [this] { ClaimBonus(); });
    if (card_CashDoubler) OnClick(card_CashDoubler->gameObject().GetComponent<Button>(), [this] { BuyCashDoubler(); });
    OnClick(coinsPack.confirmButton, [this] { ConfirmCoinsPackConfirmationWindow(); });
    OnClick(coinsPack.cancelButton, [this] { HideCoinsPackConfirmationWindow(); });
    OnClick(gemsPack.confirmButton, [this] { ConfirmGemsPackConfirmationWindow(); });
    OnClick(gemsPack.cancelButton, [this] { HideGemsPackConfirmationWindow(); });
    OnClick(notEnoughGemsCloseButton, [this] { NotEnoughGemsWindowOut(); });
    OnClick(notEnoughGemsShopButton, [this] { NotEnoughGemsShopClicked(); });
}

void StoreController::Start() { StartCoroutine(MeasureLayoutOnce()); }

// The scroll points need the laid-out window: measure it once before the first opening.
Routine StoreController::MeasureLayoutOnce()
{
    if (!window) co_return;
    const bool wasActive = window->gameObject().activeSelf();
    window->gameObject().SetActive(true);
    // The window has to be active for a moment to be laid out. The wait runs in real time, so it
    // doesn't depend on the game's time scale.
    co_await WaitRealtime(0.1f);
    RecomputeHorizontalPositions();
    MoveCategoryBar(currentCategory);
    // If the player opened the shop during the wait, the window stays up.
    if (!wasActive && !storeOpened) window->gameObject().SetActive(false);
}

// May run again: the bonus countdown is restarted, while the badge routine is started only if it
// isn't running yet.
void StoreController::Init()
{
    // The saved value is 2 once the doubler is bought, and 1 stands in when nothing is saved. The
    // multiplier is set here too, because BuyCashDoubler sets it only at the moment of purchase.
    if (Prefs::Current().GetInt(coinDoublerKey, 1) == 2) {
        coinDoublerPurchased = true;
        BalanceManager::coinDoubler = 2;
    }
    SetBonusTexts();
    SetCashDoublerCard();
    for (StoreCard* card : allCards) {
        if (!card || card == card_Bonus || card == card_CashDoubler) continue;
        card->SetUI(data.GetItemValue(card->productID), data.GetItemCostInGems(card->productID),
                    data.GetItemCostInCoins(card->productID));
    }
    SetBonusBtn(true);
    // Two countdowns at once would both write the same text and both switch the button.
    StopCoroutine(dailyGiftTimer);
    dailyGiftTimer = StartCoroutine(BonusTimer());
    EnableMenuShopButton(!GameDataManager::ShowTutorial());
    UpdateVykricnikNumber();
    if (!refreshTimerSet) {
        refreshTimerSet = true;
        notiIconRefreshTimer = StartCoroutine(NotiIconRefreshTimerNumerator());
    }
}

// Called at Init, after the purchase and on a language change. It reads coinDoublerPurchased, so
// that flag has to be up to date first.
void StoreController::SetCashDoublerCard()
{
    if (!card_CashDoubler) return;
    if (card_CashDoubler->valueText) card_CashDoubler->valueText->text = TextManager::coinDoublerDescriptionText;
    card_CashDoubler->SetCashDoublerUI(coinDoublerPurchased, std::to_string(costCoinDoublerInGems) + " <sprite=1>");
}

void StoreController::LanguageChanged()
{
    SetCashDoublerCard();
    // The order is that of the categories: 0 extra, 1 coins, 2 gems. Pointers are used so that the
    // strings are read in their present language; surplus titles keep their text.
    const std::array<const std::string*, 3> names{&TextManager::EXTRA, &TextManager::coins, &TextManager::GEMS};
    for (size_t c = 0; c < categoryTitles.size() && c < names.size(); ++c) {
        if (categoryTitles[c]) categoryTitles[c]->text = *names[c];
    }
}

void StoreController::EnableMenuShopButton(bool enable)
{
    if (menuStoreButton) menuStoreButton->gameObject().SetActive(enable);
    if (garageShopButton) garageShopButton->gameObject().SetActive(enable);
}

// Looks at the object's own switch only, so a window under an inactive parent still counts as
// open.
bool StoreController::IsWindowOpen(const RectTransform* shown) const { return shown && shown->gameObject().activeSelf(); }

bool StoreController::IsMoving(const RectTransform* moving) const { return moving && MenuController::IsMoving(&moving->gameObject()); }

// Opening and closing.

void StoreController::ShowStore()
{
    if (GameDataManager::ShowTutorial() || storeOpened) return;
    MenuController* menu = MenuController::I;
    const bool questsButtonShown = menu && menu->questsBtn && menu->questsBtn->activeSelf();
    // While the quests button is on screen, the shop stays shut until the quests introduction is
    // finished. A missing menu or missing game data doesn't block it.
    if (questsButtonShown && GameDataManager::I && !GameDataManager::I->QuestsMenuOnboardingFinished()) return;
    // Set before the slide starts, so that MeasureLayoutOnce, if still waiting, leaves the window
    // active.
    storeOpened = true;
    SetShines(false);
    MenuMusicController::ClickAndPopUp();
    if (window) UIAnimation::MoveInRectTransform(*window, {0.0f, 0.0f}, 0.0f);
    if (menu) menu->WindowFader2In();
    Log::Info("shop: opened on category " + std::to_string(currentCategory));
}

void StoreController::HideStore()
{
    // A tap during the slide is dropped whole: the shop still counts as open and the badge mark
    // isn't touched.
    if (IsMoving(window)) return;
    storeOpened = false;
    MenuMusicController::ClickAndPopUp();
    StopCoinAnimation();
    if (window) UIAnimation::MoveOutRectTransform({0.0f, windowHiddenY}, *window, 0.0f);
    MenuController* menu = MenuController::I;
    if (menu && menu->windowFader2 && menu->windowFader2->gameObject().activeSelf()) {
        // The button shines wait for the fader to finish; with no visible fader there is no
        // callback to wait for, so they return at once.
        UIAnimation::FadeOutImage(*menu->windowFader2, Opaque(*menu->windowFader2), 0.0f, [this] { SetShines(true); });
    } else {
        SetShines(true);
    }
    // Marked before the redraw, which reads the saved mark: for a waiting bonus the mark becomes
    // 1, the count 0, and the badge disappears.
    ShopBadge::MarkSeen(IsBonusAvailable(), DateTime::Now());
    UpdateVykricnikNumber();
}

void StoreController::SetShines(bool on)
{
    for (GameObject* shine : menuStoreButtonShines) SetActive(shine, on);
}

void StoreController::StopCoinAnimation()
{
    if (coinAnimator) coinAnimator->StopCoinAnimation();
}

// Packs.

StoreCard* StoreController::FindCard(std::string_view productID) const
{
    // The first match wins, so product IDs should be unique among the cards. No match gives null,
    // which the callers test.
    for (StoreCard* card : allCards) {
        if (card && card->productID == productID) return card;
    }
    return nullptr;
}

void StoreController::BuyPack(const std::string& productID)
{
    const StoreCard* card = FindCard(productID);
    // A card of type Other, or an unknown ID, does nothing here, not even a click sound.
    if (card && card->type == StoreCard::Type::Coins) TryShowCoinsPackConfirmationWindow(productID);
    else if (card && card->type == StoreCard::Type::Gems) TryShowGemsPackConfirmationWindow(productID);
}

void StoreController::TryShowCoinsPackConfirmationWindow(const std::string& productID)
{
    MenuMusicController::Click();
    // A balance equal to the price is enough: 50 gems buy a pack that costs 50. The purchase
    // checks again on confirmation.
    if (BalanceManager::gems < data.GetItemCostInGems(productID)) NotEnoughGemsWindowIn();
    else ShowCoinsPackConfirmationWindow(productID);
}

void StoreController::TryShowGemsPackConfirmationWindow(const std::string& productID)
{
    MenuMusicController::Click();
    if (BalanceManager::coins < data.GetItemCostInCoins(productID)) {
        // Too few coins is handled by the menu's shared window, while too few gems has its own
        // window in this class.
        if (MenuController::I) MenuController::I->NotEnoughBalanceWindowIn(BalanceManager::BalanceType::Coins);
    } else {
        ShowGemsPackConfirmationWindow(productID);
    }
}

void StoreController::ShowCoinsPackConfirmationWindow(const std::string& productID)
{
    currentCoinsPackProductID = productID;
    ShowPackConfirmation(coinsPack, productID);
}

void StoreController::ShowGemsPackConfirmationWindow(const std::string& productID)
{
    currentGemsPackProductID = productID;
    ShowPackConfirmation(gemsPack, productID);
}

// The window repeats the card: its price, title, amount and picture, and its sparkles
// when the card has them.
void StoreController::ShowPackConfirmation(PackConfirmation& pack, const std::string& productID)
{
    const StoreCard* card = FindCard(productID);
    if (card) {
        if (pack.price && card->btnText) pack.price->text = card->btnText->text;
        if (pack.title && card->title) pack.title->text = card->title->text;
        if (pack.value && card->valueText) pack.value->text = card->valueText->text;
        if (pack.picture && card->image) pack.picture->SetSprite(card->image->GetSprite());
    }
    // Remembered beyond this call: the not-enough-gems window uses it to decide whether to switch
    // the sparkles.
    hasParticles = card && card->particle;
    SetActive(pack.sparkles, hasParticles);
    // The texts and picture are already updated at this point, so they match the ID just stored
    // even when the window is still sliding and isn't opened again.
    if (!pack.window || IsMoving(pack.window)) return;
    MenuMusicController::ClickAndPopUp();
    UIAnimation::MoveInRectTransform(*pack.window, {0.0f, 0.0f}, 0.0f);
    if (pack.fader) UIAnimation::FadeInImage(*pack.fader, Opaque(*pack.fader), 0.0f, faderAlpha);
    // The cards' own effects go off behind the window; HidePackConfirmation turns them back on.
    ShowEveryCardParticle(false);
}

void StoreController::HideCoinsPackConfirmationWindow() { HidePackConfirmation(coinsPack); }

void StoreController::HideGemsPackConfirmationWindow() { HidePackConfirmation(gemsPack); }

void StoreController::HidePackConfirmation(PackConfirmation& pack)
{
    // While the window moves, nothing here runs, so the card particles and the fader wait for the
    // next accepted close.
    if (!pack.window || IsMoving(pack.window)) return;
    MenuMusicController::ClickAndPopUp();
    UIAnimation::MoveOutRectTransform({0.0f, packWindowHiddenY}, *pack.window, 0.0f);
    if (pack.fader && pack.fader->gameObject().activeSelf()) UIAnimation::FadeOutImage(*pack.fader, Opaque(*pack.fader), 0.0f);
    ShowEveryCardParticle(true);
}

void StoreController::ShowEveryCardParticle(bool show)
{
    for (StoreCard* card : allCards) {
        if (card) card->ShowParticle(show);
    }
}

void StoreController::ConfirmCoinsPackConfirmationWindow()
{
    // HidePackConfirmation refuses a moving window too, so without this test a second tap during
    // the slide would buy the pack again.
    if (IsMoving(coinsPack.window)) return;
    BuyCoinsForGems(currentCoinsPackProductID);
    HideCoinsPackConfirmationWindow();
}

void StoreController::ConfirmGemsPackConfirmationWindow()
{
    if (IsMoving(gemsPack.window)) return;
    BuyGemsForCoins(currentGemsPackProductID);
    HideGemsPackConfirmationWindow();
}

void StoreController::BuyCoinsForGems(const std::string& productID)
{
    const int cost = data.GetItemCostInGems(productID);
    // The balance may have changed since the window opened, so it is tested again, against the
    // price in the data and not the text on the card.
    if (BalanceManager::gems < cost) return;
    const int gemsBefore = BalanceManager::gems;
    // Lives to the end of the function, so it spans both the spending and the payment.
    PrefsTransaction purchase;
    BalanceManager::SpendGems(cost);
    AnimateMenuCounter(true, gemsBefore, BalanceManager::gems);
    Log::Info("Bought '" + productID + "'");
    BalanceManager::AddCoins(data.GetItemValue(productID));
    AnimateCoinsOrGems(productID);
    RefreshGarageAfterCoins();
}

// The mirror of BuyCoinsForGems: the old balance is taken before the spending so that the counter
// can run from it to the new one.
void StoreController::BuyGemsForCoins(const std::string& productID)
{
    const int cost = data.GetItemCostInCoins(productID);
    if (BalanceManager::coins < cost) return;
    const int coinsBefore = BalanceManager::coins;
    PrefsTransaction purchase;
    BalanceManager::SpendCoins(cost);
    AnimateMenuCounter(false, coinsBefore, BalanceManager::coins);
    Log::Info("Bought '" + productID + "'");
    BalanceManager::AddGems(data.GetItemValue(productID));
    AnimateCoinsOrGems(productID);
}

// Shows the paying side: after spending 50 of 120 gems, the gem counter runs from 120 to 70.
// Without an animator or a counter, the menu texts are simply rewritten.
void StoreController::AnimateMenuCounter(bool gems, int from, int to)
{
    MenuController* menu = MenuController::I;
    CoinAnimator* animator = gems ? gemAnimator : coinAnimator;
    Text* counter = menu ? (gems ? menu->gemText : menu->coinText) : nullptr;
    if (animator && counter) animator->AnimateCoinsTextNoDelay(counter, from, to, 0.0f, counterSeconds);
    else if (menu) menu->UpdateBalanceTexts();
}

// The bought amount flies from the card to the menu's counter, which counts up to the
// new balance.
void StoreController::AnimateCoinsOrGems(const std::string& productID)
{
    MenuController* menu = MenuController::I;
    const int value = data.GetItemValue(productID);
    for (StoreCard* card : allCards) {
        // Goes through all the cards and doesn't stop at the first match, so two cards with one ID
        // would each start a flight.
        if (!card || card->productID != productID) continue;
        const bool coins = card->type == StoreCard::Type::Coins;
        CoinAnimator* animator = coins ? coinAnimator : gemAnimator;
        Text* counter = menu ? (coins ? menu->coinText : menu->gemText) : nullptr;
        // Read after the purchase has been booked, so this is the final balance. Calling the
        // function before AddCoins or AddGems would end the count on the old number.
        const int balance = coins ? BalanceManager::coins : BalanceManager::gems;
        if (animator && counter) animator->AnimateCoinsFromTextToText(card->valueText, counter, value, balance, false, {}, false);
        else if (menu) menu->UpdateBalanceTexts();
    }
}

void StoreController::RefreshGarageAfterCoins()
{
    if (UpgradePanelController::I) UpgradePanelController::I->SetElementsAfterCoinsAdded();
}

void StoreController::BuyCashDoubler()
{
    // The purchased state already locks the card's button; this also covers a call that reaches
    // the function another way.
    if (coinDoublerPurchased) return;
    MenuMusicController::Click();
    if (BalanceManager::gems < costCoinDoublerInGems) {
        NotEnoughGemsWindowIn();
        return;
    }
    const int gemsBefore = BalanceManager::gems;
    PrefsTransaction purchase;
    BalanceManager::SpendGems(costCoinDoublerInGems);
    AnimateMenuCounter(true, gemsBefore, BalanceManager::gems);
    // The flag, the multiplier and the saved 2 belong together: the flag draws the card, the
    // multiplier acts in this session, and the saved value restores both at the next Init.
    coinDoublerPurchased = true;
    BalanceManager::coinDoubler = 2;
    Prefs::Current().SetInt(coinDoublerKey, 2);
    Log::Info("Bought 'coinDoubler'");
    SetCashDoublerCard();
}

// Not enough gems.

void StoreController::NotEnoughGemsWindowIn()
{
    // The window underneath steps aside here, and NotEnoughGemsWindowOut brings it back with
    // ShowPreviousWindow. The two calls have to stay paired.
    if (MenuController::I) MenuController::I->HideCurrentWindow();
    MenuMusicController::ClickAndPopUp();
    if (notEnoughGemsWindow) UIAnimation::MoveInRectTransform(*notEnoughGemsWindow, {0.0f, 0.0f}, 0.0f);
    if (notEnoughGemsFader) {
        UIAnimation::FadeInImage(*notEnoughGemsFader, Opaque(*notEnoughGemsFader), 0.0f, faderAlpha, {}, notEnoughFaderStartAlpha);
    }
    // The flag comes from the last pack confirmation shown. Both packs are switched, because it
    // doesn't say which of them it was.
    if (hasParticles) {
        SetActive(coinsPack.sparkles, false);
        SetActive(gemsPack.sparkles, false);
    }
}

void StoreController::NotEnoughGemsWindowOut()
{
    MenuMusicController::ClickAndPopUp();
    if (notEnoughGemsWindow) UIAnimation::MoveOutRectTransform({0.0f, notEnoughGemsHiddenY}, *notEnoughGemsWindow, 0.0f);
    if (notEnoughGemsFader && notEnoughGemsFader->gameObject().activeSelf()) {
        UIAnimation::FadeOutImage(*notEnoughGemsFader, Opaque(*notEnoughGemsFader), 0.0f);
    }
    if (hasParticles) {
        SetActive(coinsPack.sparkles, true);
        SetActive(gemsPack.sparkles, true);
    }
    if (MenuController::I) MenuController::I->ShowPreviousWindow();
}

void StoreController::NotEnoughGemsShopClicked()
{
    if (IsMoving(notEnoughGemsWindow)) return;
    MenuController* menu = MenuController::I;
    // Has to be read before ClearLastOpenedWindow below wipes the answer.
    const bool fromPass = menu && menu->GetLastOpenedWindow() == MenuController::ReopenableWindowIdentifier::SteelPass;
    if (menu) {
        if (!fromPass) menu->MapAndPlayButtonsIn(0.0f);
        // Cleared before NotEnoughGemsWindowOut, which ends by asking the menu for the previous
        // window; the player is on the way to the shop instead.
        menu->ClearLastOpenedWindow();
    }
    NotEnoughGemsWindowOut();
    if (menu && menu->storeBtn) menu->storeBtn->interactable = true;
    // Category 2 is the gems. It is chosen before the opening, so the shop comes up already
    // scrolled there.
    OnCategoryClicked(2);
    ShowStore();
    if (menu && fromPass) menu->MapOutImmediate();
}

// Categories and snapping.

int StoreController::FindNearestConentPointIndex(const std::array<float, 3>& points, float position, int current)
{
    // Points 0, 0.5 and 1 with the view at 0.3 lie 0.3, 0.2 and 0.7 away, so index 1 wins if no
    // bonus changes that. The bonus is added to the current category's distance: a negative one
    // makes it harder to leave, a positive one easier. On a tie the lower index stays.
    int nearest = 0;
    float best = 0.0f;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const float distance = std::fabs(points[static_cast<size_t>(i)] - position) + (i == current ? currentCategoryBonus : 0.0f);
        // The first point sets the mark; compared with the initial 0 it could hardly ever win.
        if (i == 0 || distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// Works out the middle point only; the first and last keep their values. It returns without
// changes when the scroll view or the second group is missing.
void StoreController::RecomputeHorizontalPositions()
{
    if (!scrollRect || groups.size() < 2 || !groups[1]) return;
    const Rect content = scrollRect->ContentBounds();
    const Rect view = scrollRect->ViewBounds();
    // Content that fits in the view has nothing to scroll, and the division below would be by zero
    // or by a negative number.
    if (content.width <= view.width) return;
    RectTransform& coins = *groups[1];
    const RectTransform& viewRect = scrollRect->viewport ? *scrollRect->viewport : *scrollRect->gameObject().rectTransform();
    // The group's centre is taken to world space and then into the viewport's space, to be
    // compared with the content bounds there.
    const Vector2 centre = viewRect.InverseTransformPoint(coins.TransformPoint(coins.rect().center()));
    // The scroll value that puts the group in the middle of the view. With the content from 0 and
    // 3000 wide, a view of 1000 and the centre at 1700, it is (1700 - 500) / 2000 = 0.6. A group
    // near an edge is clamped to 0 or 1.
    horizontalPositions[1] = Mathf::Clamp01((centre.x - content.x - view.width * 0.5f) / (content.width - view.width));
}

void StoreController::OnCategoryClicked(int category)
{
    // The category is used as an index into the scroll points, so one outside them is ignored.
    if (category < 0 || category >= static_cast<int>(horizontalPositions.size())) return;
    RecomputeHorizontalPositions();
    // The view jumps straight to the category, while the bar and the titles glide.
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(horizontalPositions[static_cast<size_t>(category)]);
    currentCategory = category;
    MoveCategoryBar(category);
}

void StoreController::OnInputDown()
{
    if (scrollRect) clickedNormalizedX = scrollRect->horizontalNormalizedPosition();
    // Stops Update from pulling the view towards a category while the finger holds it.
    scrollingManually = true;
}

void StoreController::OnInputUp()
{
    scrollingManually = false;
    if (!scrollRect) return;
    // The category nearest at release becomes the new target, and Update then glides there. The
    // old category still has its bonus in this comparison.
    currentCategory = FindNearestConentPointIndex(horizontalPositions, scrollRect->horizontalNormalizedPosition(), currentCategory);
    MoveCategoryBar(currentCategory);
}

void StoreController::MoveCategoryBar(int category)
{
    // The highlighted category, which during a drag can differ from currentCategory. Update
    // compares against it so that the tweens aren't restarted each frame.
    barCategory = category;
    // A move still under way would otherwise pull the same titles and bar towards the old
    // category.
    WTween::Kill(categoryBarTweenId);
    for (size_t c = 0; c < categoryTitles.size(); ++c) {
        Text* title = categoryTitles[c];
        if (!title) continue;
        const bool chosen = static_cast<int>(c) == category;
        title->color = chosen ? categoryTitleColorON : categoryTitleColorOFF;
        WTween::AnchorPosY(title->rectTransform(), chosen ? chosenTitleY : 0.0f, categoryBarSeconds).SetId(categoryBarTweenId).SetUpdate(true);
        if (chosen && categoryBar) {
            // The bar takes its x from the chosen title, so it follows the titles' layout and
            // needs no positions of its own.
            WTween::AnchorPosX(*categoryBar, title->rectTransform().anchoredPosition.x, categoryBarSeconds)
                .SetId(categoryBarTweenId)
                .SetUpdate(true);
        }
    }
}

void StoreController::Update()
{
    if (!window || !window->gameObject().activeInHierarchy() || !scrollRect) return;
    // A press and a release in the same frame are handled in that order, so a quick tap doesn't
    // leave the manual mode on.
    if (const Input::Pointer* pointer = PrimaryPointer()) {
        if (pointer->pressedThisFrame) OnInputDown();
        if (pointer->releasedThisFrame) OnInputUp();
    }
    if (scrollingManually) {
        const int nearest = FindNearestConentPointIndex(horizontalPositions, scrollRect->horizontalNormalizedPosition(), currentCategory);
        // During the drag only the highlight follows the view. currentCategory waits for the
        // release, so the bonus stays with the category the drag began in.
        if (nearest != barCategory) MoveCategoryBar(nearest);
        return;
    }
    // Measured again while at rest, so a changed layout or screen size moves the target and the
    // view follows.
    RecomputeHorizontalPositions();
    const float position = scrollRect->horizontalNormalizedPosition();
    // Each frame covers a share of the distance left: from 0.2 to 0.6 with a share of 0.1, the
    // next position is 0.24. The steps shrink as the view gets closer.
    const float target = horizontalPositions[static_cast<size_t>(currentCategory)];
    if (position == target) return;
    // The last hair of the approach is skipped, so the view comes to rest.
    const float next = std::fabs(target - position) < 0.0005f ? target : Mathf::Lerp(position, target, snapSpeed * Time::unscaledDeltaTime);
    scrollRect->SetHorizontalNormalizedPosition(next);
}

// Daily bonus.

int StoreController::GetDailyBonusCoins() { return DailyBonus::GetDailyBonusCoins(data.dailyBonusCoins); }

// Has to run again after a collection, since the streak changes the amount. On a store without a
// streak the call also caps the base kept in data.
void StoreController::SetBonusTexts()
{
    const std::string amount = "+ " + Amount(GetDailyBonusCoins(), TextManager::coinTMP);
    if (bonus_descText) bonus_descText->text = amount;
    if (bonusGrey_descText) bonusGrey_descText->text = amount;
}

bool StoreController::IsBonusAvailable() const
{
    // The green panel's switch carries the state, so code that toggles it also changes what can be
    // collected and what the badge counts.
    return dailyBonusGreen && dailyBonusGreen->activeSelf() && Section2OfLevel1Unlocked();
}

void StoreController::SetBonusBtn(bool tgl)
{
    const bool unlocked = Section2OfLevel1Unlocked();
    // A request to turn the bonus on is refused while the section is locked; the grey panel shows
    // instead, as it does during the wait.
    const bool active = tgl && unlocked;
    SetActive(dailyBonusGreen, active);
    SetActive(dailyBonusGrey, !active);
    if (!unlocked) {
        if (nextInText_Bonus) nextInText_Bonus->gameObject().SetActive(false);
        if (nextInLabelText_Bonus) nextInLabelText_Bonus->gameObject().SetActive(false);
    }
    if (card_Bonus && card_Bonus->button) card_Bonus->button->interactable = active;
    // Comes after the panels are switched, because the badge count depends on the green one.
    UpdateVykricnikNumber();
}

Routine StoreController::BonusTimer()
{
    SetBonusBtn(false);
    SetActive(garageDailyRewardFrame, false);
    SetActive(shopFrame, true);
    TimeSpan remaining = DailyBonus::Remaining(DateTime::Now());
    if (remaining > DailyBonus::OneDay()) Log::Warning("daily bonus: the clock is behind the last collection; the wait is longer than a day");
    // A wait of exactly zero still shows 00:00:00 for one more step, and the bonus opens on the
    // first negative value.
    while (remaining >= TimeSpan()) {
        if (nextInText_Bonus) nextInText_Bonus->text = DailyBonus::FormatCountdown(remaining);
        co_await WaitRealtime(1.0f);
        // Worked out from the clock and not by subtracting a second, so time spent with the game
        // suspended is counted too.
        remaining = DailyBonus::Remaining(DateTime::Now());
    }
    // The garage frame announces the bonus only where it can be collected. SetBonusBtn below makes
    // its own test of the unlocked section.
    if (!GameDataManager::ShowTutorial() && Section2OfLevel1Unlocked()) {
        SetActive(garageDailyRewardFrame, true);
        SetActive(shopFrame, false);
    }
    SetBonusBtn(true);
    if (card_Bonus && card_Bonus->btnText) card_Bonus->btnText->text = TextManager::collectText;
}

void StoreController::ClaimBonus()
{
    // The green panel goes off further down, so a second tap stops here and isn't paid.
    if (!IsBonusAvailable()) return;
    MenuMusicController::Click();
    // Taken before RecordClaim moves the streak. With a base of 1000 and a streak of 2 this pays
    // 3000; a collection on the next day then raises the streak, and the card shows 4000 for the
    // following one.
    const int coins = GetDailyBonusCoins();
    // Lives to the end of the function, so it spans the payment and the recorded collection.
    PrefsTransaction claim;
    BalanceManager::AddCoins(coins);
    RefreshGarageAfterCoins();
    MenuController* menu = MenuController::I;
    if (coinAnimator && menu && menu->coinText) {
        coinAnimator->AnimateCoinsFromTextToText(bonus_descText, menu->coinText, coins, BalanceManager::coins, false);
    } else if (menu) {
        menu->UpdateBalanceTexts();
    }
    const DateTime now = DateTime::Now();
    DailyBonus::RecordClaim(now);
    Log::Info("daily bonus: collected " + std::to_string(coins) + " coins, streak " + std::to_string(Prefs::Current().GetInt(DailyBonus::bonusDaysKey)));
    SetActive(garageDailyRewardFrame, false);
    SetActive(shopFrame, true);
    SetDailyBonusNotification();
    SetBonusBtn(false);
    StopCoroutine(dailyGiftTimer);
    // Started after RecordClaim, so the new countdown runs from the collection just saved.
    dailyGiftTimer = StartCoroutine(BonusTimer());
    SetBonusTexts();
}

void StoreController::SetDailyBonusNotification()
{
    using Planner = NotificationPlanner;
    const DateTime fire = Planner::NightShift(DateTime::Now().AddHours(24), Planner::rewardMorning);
    // Holds addresses and not copies: the array is built once, yet a later language change still
    // shows in the notification.
    static const std::string* const titles[] = {&TextManager::NOTIF_DAILY_BONUS_1, &TextManager::NOTIF_DAILY_BONUS_2,
                                                &TextManager::NOTIF_DAILY_BONUS_3};
    // Used directly as an index into the three titles, so the planner has to return 0, 1 or 2.
    const size_t index = static_cast<size_t>(Planner::NextTextIndex("LastDailyRewardNotifTextIndex"));
    Planner::Replace("DailyBonusLastNotifID", Planner::Kind::Reward, Planner::Make(*titles[index], TextManager::dontMissTheChanceText, fire));
}

// Badge.

void StoreController::UpdateVykricnikNumber()
{
    // Not a plain redraw: for a bonus already seen, GetNotificationCount also moves the refresh
    // time to an hour from now. The count is 0 or 1, so the label is empty or an exclamation mark.
    const int count = ShopBadge::GetNotificationCount(IsBonusAvailable(), DateTime::Now()).count;
    for (GameObject* badge : {menuNotificationIcon, menuNotificationIcon2}) SetActive(badge, count > 0);
    for (Text* label : {menuNotificationText, menuNotificationText2}) {
        if (label) label->text = ShopBadge::BadgeText(count);
    }
}

void StoreController::ExpireSeenMark()
{
    // Cleared before the redraw: a stored 1 becomes 0, and a bonus still waiting then counts 1 and
    // brings the badge back.
    ShopBadge::Expire(DateTime::Now());
    UpdateVykricnikNumber();
}

Routine StoreController::NotiIconRefreshTimerNumerator()
{
    // A time already past when the routine starts expires the mark once. Later expiries come from
    // the waiting branch.
    bool expiredOnce = false;
    while (refreshTimerSet) {
        if (DateTime::Now() < ShopBadge::NextNotiIconRefresh(DateTime::Now())) {
            // Read again at every step: a redraw of a seen badge pushes the time on.
            while (DateTime::Now() < ShopBadge::NextNotiIconRefresh(DateTime::Now())) co_await WaitRealtime(refreshStepSeconds);
            // Sets the next time an hour ahead as well, so the outer loop goes back to waiting.
            ExpireSeenMark();
        } else {
            if (!expiredOnce) {
                expiredOnce = true;
                ExpireSeenMark();
            }
            // Without a wait in this branch, a time that stays in the past would keep the loop
            // running and never give the frame back.
            co_await WaitRealtime(refreshStepSeconds);
        }
    }
}

} // namespace dh
