/*
 * Shows the opened upgrade kind in a sliding window and carries out the purchase. A card's OnClick
 * calls ShowKind to fill the window and then ShowUpgradeWindow to slide it in; the close controls
 * go back through that same card, so opening and closing share one path. BuyUpgrade spends the
 * coins, raises the level, refreshes the views that depend on it and sets up the buy button for
 * the next level. Purchases are counted in purchasedUpgrades and handed to the garage car after a
 * hide that is not silent.
 */
#include "menu/UpgradeWindow.h"

#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "hud/CoinAnimator.h"
#include "localization/MenuTextController.h"
#include "localization/TextManager.h"
#include "menu/CarUIObject.h"
#include "map/MapController.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "menu/UpgradePanelController.h"
#include "menu/UpgradeUIObject.h"
#include "pass/SteelPassManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "presentation/UIAnimation.h"
#include "tutorial/TutorialManager.h"

namespace dh {

DH_REGISTER_COMPONENT(UpgradeWindow);

UpgradeWindow* UpgradeWindow::I = nullptr;

namespace {
// Closing is done as a tap on the open card: its kind equals activeUpgrade, so OnClick takes the
// closing branch, and its checks for movement and tutorial apply here too.
void ClickOpenCard()
{
    if (!UpgradePanelController::I) return;
    if (UpgradeUIObject* open = UpgradePanelController::I->ActiveCard()) open->OnClick();
}

void SetShopInteractable(bool interactable)
{
    if (MenuController::I && MenuController::I->storeBtn) MenuController::I->storeBtn->interactable = interactable;
}
} // namespace

void UpgradeWindow::ReadProperties(PropertyReader& reader)
{
    reader.Ref("window", window);
    reader.Ref("headerText", headerText);
    reader.Ref("upgradeInfoText", upgradeInfoText);
    reader.Ref("buyButtonText", buyButtonText);
    reader.Ref("closeButton", closeButton);
    reader.Ref("buyButton", buyButton);
    reader.Ref("buyButtonPulsingAlpha", buyButtonPulsingAlpha);
    reader.Ref("fullScreenButton", fullScreenButton);
    reader.Ref("coinAnimator", coinAnimator);
    reader.Read("maxColor", maxColor);
    reader.Read("normalColor", normalColor);
}

void UpgradeWindow::Awake()
{
    // The first window to wake becomes the shared instance, and a later one does not replace it.
    if (!I) I = this;
    if (closeButton) closeButton->onClick.AddListener([] { ClickOpenCard(); });
    if (fullScreenButton) fullScreenButton->onClick.AddListener([] { ClickOpenCard(); });
}

// Listens only while active, so showing the window again never adds a second listener.
void UpgradeWindow::OnEnable()
{
    if (languageListener < 0) languageListener = MenuTextController::OnLanguageChange.AddListener([this] { SetUpgradeWindowText(); });
}

void UpgradeWindow::OnDisable()
{
    MenuTextController::OnLanguageChange.RemoveListener(languageListener);
    // Back to -1 so that the next OnEnable subscribes again.
    languageListener = -1;
}

void UpgradeWindow::OnDestroy()
{
    OnDisable();
    if (I == this) I = nullptr;
}

bool UpgradeWindow::IsMoving() const { return window && MenuController::IsMoving(&window->gameObject()); }

void UpgradeWindow::ShowKind(CarUpgrade kind)
{
    // Stored before SetBuyButton runs, since that reads the price and level through carUpgrade.
    carUpgrade = kind;
    SetUpgradeWindowText(kind);
    SetBuyButton();
}

void UpgradeWindow::ShowUpgradeWindow(float delay, bool silent)
{
    visible = true;
    // A silent show keeps the purchases counted so far, so a silent hide followed by a silent show
    // does not lose what the garage car still has to display.
    if (!silent) purchasedUpgrades.clear();
    const bool tutorial = GameDataManager::ShowTutorial();
    // The tutorial hides both this full-screen control and the close button, and leaves the fader
    // out.
    if (fullScreenButton) fullScreenButton->gameObject().SetActive(!tutorial);
    if (MenuMusicController::I) MenuMusicController::I->PlayPopUpSound();
    if (window) UIAnimation::MoveInRectTransform(*window, {0.0f, 0.0f}, delay);
    if (closeButton) closeButton->gameObject().SetActive(!tutorial);
    MenuController* menu = MenuController::I;
    if (menu && !tutorial) menu->WindowFader2In();
    // The store button stays off while the window is open; HideUpgradeWindow turns it on again.
    SetShopInteractable(false);
    if (menu) menu->SetLastOpenedWindow(MenuController::ReopenableWindowIdentifier::Upgrade);
}

void UpgradeWindow::HideUpgradeWindow(float delay, bool silent)
{
    visible = false;
    if (fullScreenButton) fullScreenButton->gameObject().SetActive(false);
    MenuController* menu = MenuController::I;
    if (!silent) {
        MenuMusicController::ClickAndPopUp();
        if (menu) menu->ClearLastOpenedWindow();
    }
    if (window) {
        // The callback captures this, so the window object has to outlive the slide. A silent hide
        // leaves the purchases unplayed.
        UIAnimation::MoveOutRectTransform({0.0f, hiddenY}, *window, delay, [this, silent] {
            if (!silent) AnimateCarUpgrades();
        });
    }
    if (menu) {
        // The tutorial never brought the fader in, so there is none to take out, and the play
        // button's mask is shown instead.
        if (GameDataManager::ShowTutorial()) {
            if (menu->playBtnInverseMask) menu->playBtnInverseMask->SetActive(true);
        } else {
            menu->WindowFader2Out();
        }
    }
    SetShopInteractable(true);
}

void UpgradeWindow::AnimateCarUpgrades()
{
    if (!MenuController::I) return;
    const int car = GameDataManager::I->CarID();
    if (CarUIObject* garageCar = MenuController::I->GetCarUIObject(car)) garageCar->AnimatePurchasedUpgrades(purchasedUpgrades, car);
}

// Used on a language change, when no kind is passed in; with no card open there is nothing to
// translate.
void UpgradeWindow::SetUpgradeWindowText()
{
    if (UpgradePanelController::I && UpgradePanelController::I->activeUpgrade != -1) {
        SetUpgradeWindowText(static_cast<CarUpgrade>(UpgradePanelController::I->activeUpgrade));
    }
}

void UpgradeWindow::SetUpgradeWindowText(CarUpgrade kind)
{
    if (headerText) headerText->text = TextManager::GetUpgradeName(kind);
    if (upgradeInfoText) upgradeInfoText->text = TextManager::GetUpgradeInfo(kind);
}

// Has to run again after each change of kind or level. All listeners are dropped first, so
// repeated calls never leave two purchases on one tap.
void UpgradeWindow::SetBuyButton()
{
    if (!buyButton) return;
    buyButton->onClick.RemoveAllListeners();
    UIImage* picture = buyButton->gameObject().GetComponent<UIImage>();
    const int car = GameDataManager::I->CarID();
    if (!GameDataManager::I->CanUpgradeCar(car, carUpgrade)) {
        if (picture) picture->color.a = 0.0f;
        if (buyButtonPulsingAlpha) buyButtonPulsingAlpha->SetActive(false);
        if (buyButtonText) {
            buyButtonText->text = TextManager::maxedText;
            buyButtonText->color = maxColor;
        }
        buyButton->interactable = false;
        return;
    }
    if (picture) picture->color.a = 1.0f;
    if (buyButtonPulsingAlpha) buyButtonPulsingAlpha->SetActive(true);
    const int price = GameDataManager::I->gameData.GetUpgradePrice(car, carUpgrade, GameDataManager::I->GetCarUpgradeLevel(car, carUpgrade));
    if (buyButtonText) {
        buyButtonText->text = std::to_string(price) + std::string(TextManager::coinTMP);
        buyButtonText->color = normalColor;
    }
    buyButton->interactable = true;
    // Which action the tap gets is decided now, from the current balance. BuyUpgrade checks the
    // balance again at the moment of the tap.
    if (BalanceManager::IsEnoughCoins(price)) {
        buyButton->onClick.AddListener([this] { BuyUpgrade(); });
    } else {
        buyButton->onClick.AddListener([] {
            if (MenuController::I) MenuController::I->NotEnoughBalanceWindowIn(BalanceManager::BalanceType::Coins);
        });
    }
}

void UpgradeWindow::BuyUpgrade()
{
    GameDataManager& progress = *GameDataManager::I;
    const int car = progress.CarID();
    const int level = progress.GetCarUpgradeLevel(car, carUpgrade);
    const int price = progress.gameData.GetUpgradePrice(car, carUpgrade, level);
    if (!BalanceManager::IsEnoughCoins(price)) return;
    // Without a listener a further tap cannot buy twice while this purchase is processed;
    // SetBuyButton at the end attaches a new one.
    if (buyButton) buyButton->onClick.RemoveAllListeners();
    if (MenuMusicController::I) MenuMusicController::I->PlayKatchingSound();
    // Kept for the counter animation: with 500 coins and a price of 120 the text runs from 500 to
    // 380.
    const int before = BalanceManager::coins;
    // Lives until the function returns, so the spending, the new level and the turbo flag all fall
    // inside its scope.
    PrefsTransaction purchase;
    BalanceManager::SpendCoins(price);
    MenuController* menu = MenuController::I;
    if (coinAnimator && menu && menu->coinText) coinAnimator->AnimateCoinsTextNoDelay(menu->coinText, before, BalanceManager::coins, 0.0f, 0.4f);
    // The level must rise before the refreshes below, which draw from the stored level.
    progress.IncreaseCarUpdateLevel(car, carUpgrade, 1);
    if (MapController::I) MapController::I->SetMapCarUIObject(car);
    if (SteelPassManager::I) SteelPassManager::I->SetSteelPassItem(car);
    UpgradePanelController* panel = UpgradePanelController::I;
    if (panel) {
        // Set comes before BuyAnimation: at the maximum level Set stops the tweens of the segments
        // and would cut off the wave if it ran second.
        if (UpgradeUIObject* open = panel->ActiveCard()) open->Set(true);
        if (panel->previewUIObject) panel->previewUIObject->BuyAnimation();
        panel->SetUpgradesPriceColor();
    }
    // Written only when the key does not exist yet, so a later value is not overwritten by another
    // Turbo purchase.
    if (carUpgrade == CarUpgrade::Turbo && !Prefs::Current().HasKey("showTurboTutorial")) Prefs::Current().SetBool("showTurboTutorial", true);
    // In the tutorial a single purchase ends the visit. The card is closed by hand, because
    // OnClick refuses taps while Fuel is open, and it is fetched before activeUpgrade goes back to
    // -1.
    if (GameDataManager::ShowTutorial() && menu && panel) {
        if (menu->playBtn) menu->playBtn->interactable = true;
        menu->MapAndPlayButtonsIn(0.45f);
        if (UpgradeUIObject* open = panel->ActiveCard()) {
            open->Disable();
            open->CloseUpgrade();
        }
        panel->activeUpgrade = -1;
        HideUpgradeWindow(0.0f, false);
        if (menu->windowFader2) menu->windowFader2->raycastTarget = false;
        if (TutorialManager::I) TutorialManager::I->Step_StartJumpingPlayButton();
    }
    // AnimateCarUpgrades reads this map when the slide-out callback runs, not when
    // HideUpgradeWindow is called.
    ++purchasedUpgrades[carUpgrade];
    SetBuyButton();
}

} // namespace dh
