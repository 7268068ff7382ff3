/*
 * Runs the window that offers the track for gems and lists the current car's bundle. ShowWindow
 * refills the rows and texts through SetWindow before sliding the window in; HideWindow slides it
 * out again. SetWindow keeps the bundle's totals in members, so a language change can rewrite the
 * texts without rebuilding the rows. Showing and hiding are both ignored while the window is still
 * moving, and once the track is bought the window no longer opens.
 */
#include "pass/SteelPassWindow.h"

#include "core/GameDataManager.h"
#include "localization/MenuTextController.h"
#include "localization/TextManager.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "pass/SteelPassManager.h"
#include "pass/SteelPassWindowItemUIObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "presentation/UIAnimation.h"

namespace dh {

DH_REGISTER_COMPONENT(SteelPassWindow);

SteelPassWindow* SteelPassWindow::I = nullptr;

namespace {
constexpr std::string_view countMarker = "[]";

// Keeps the image's tint but forces alpha to 1, so the colour handed to the fades does not depend
// on the alpha the image has at that moment.
Color Opaque(const UIImage& image) { return {image.color.r, image.color.g, image.color.b, 1.0f}; }
} // namespace

void SteelPassWindow::ReadProperties(PropertyReader& reader)
{
    reader.Ref("window", window);
    reader.Ref("buyButton", buyButton);
    reader.Ref("buyButtonText", buyButtonText);
    reader.Ref("closeButton", closeButton);
    reader.Ref("infoText", infoText);
    reader.Ref("rewardInfoText", rewardInfoText);
    reader.Ref("windowItemsHolder", windowItemsHolder);
    reader.Ref("itemTemplate", itemTemplate);
    reader.Ref("fader", fader);
}

void SteelPassWindow::Awake()
{
    // The first instance to wake keeps the shared pointer, and OnDestroy clears it only if it
    // points to this object, so a later copy can't unset it.
    if (!I) I = this;
    languageListener = MenuTextController::OnLanguageChange.AddListener([this] { OnLanguageChange(); });
    if (closeButton) closeButton->onClick.AddListener([this] { HideWindow(false); });
}

void SteelPassWindow::OnDestroy()
{
    MenuTextController::OnLanguageChange.RemoveListener(languageListener);
    if (I == this) I = nullptr;
}

// Overwrites both results. Upgrade items of 3 and 2 levels plus one coin item give upgrades = 5
// and coins = true; coin amounts are not added up.
void SteelPassWindow::CountBundle(const std::vector<SteelPassItem>& items, int& upgrades, bool& coins)
{
    upgrades = 0;
    coins = false;
    for (const SteelPassItem& item : items) {
        if (item.IsCoins()) coins = true;
        else upgrades += item.amount;
    }
}

std::string SteelPassWindow::RewardInfo(int upgrades, bool coins)
{
    std::string text = coins ? TextManager::passRewardInfo2 : TextManager::passRewardInfo1;
    const size_t at = text.find(countMarker);
    // Only the first marker is replaced, and a text without one is returned unchanged.
    if (at != std::string::npos) text.replace(at, countMarker.size(), std::to_string(upgrades));
    return text;
}

void SteelPassWindow::SetWindow()
{
    // Old rows are destroyed before the list is refilled, so each opening shows only the current
    // car's bundle.
    for (SteelPassWindowItemUIObject* row : windowItems) GameObject::Destroy(&row->gameObject());
    windowItems.clear();
    const int car = GameDataManager::I ? GameDataManager::I->CarID() : 0;
    static const std::vector<SteelPassItem> none;
    const std::vector<SteelPassItem>& bundle = SteelPassManager::I ? SteelPassManager::I->GetSteelPassData(car) : none;
    // The totals are stored even when there is no template or holder to build rows from, as the
    // reward text below needs them.
    CountBundle(bundle, upgradesCount, areCoinsInPass);
    if (itemTemplate && windowItemsHolder) {
        for (const SteelPassItem& item : bundle) {
            GameObject& made = GameObject::Instantiate(*itemTemplate, windowItemsHolder);
            made.name = "Row" + std::to_string(windowItems.size());
            made.SetActive(true);
            auto* row = made.GetComponent<SteelPassWindowItemUIObject>();
            if (!row) continue;
            row->Set(item, car);
            windowItems.push_back(row);
        }
    }
    if (infoText) infoText->text = TextManager::passInfo;
    if (rewardInfoText) rewardInfoText->text = RewardInfo(upgradesCount, areCoinsInPass);
}

void SteelPassWindow::SetBuyButton()
{
    if (!buyButton) return;
    // Must come before the new listener, or repeated calls would start several purchases with one
    // click. When the track is already bought, no listener is added back.
    buyButton->onClick.RemoveAllListeners();
    if (SteelPassManager::IsSteelPassPurchased()) {
        buyButton->interactable = false;
        return;
    }
    buyButton->onClick.AddListener([] {
        if (SteelPassManager::I) SteelPassManager::I->PurchasePass();
    });
    buyButton->interactable = true;
    if (buyButtonText && SteelPassManager::I) buyButtonText->text = std::to_string(SteelPassManager::I->costInGems) + std::string(TextManager::gemTMP);
}

bool SteelPassWindow::IsOpen() const { return window && window->gameObject().activeSelf(); }

bool SteelPassWindow::IsMoving() const { return window && MenuController::IsMoving(&window->gameObject()); }

void SteelPassWindow::ShowWindow()
{
    // Checked before the click sound and the refill, so a refused call changes nothing.
    if (!window || IsMoving() || SteelPassManager::IsSteelPassPurchased()) return;
    MenuMusicController::ClickAndPopUp();
    SetWindow();
    if (fader) UIAnimation::FadeInImage(*fader, Opaque(*fader), 0.0f, faderAlpha);
    UIAnimation::MoveInRectTransform(*window, {0.0f, 0.0f}, 0.0f);
    if (MenuController::I) MenuController::I->SetLastOpenedWindow(MenuController::ReopenableWindowIdentifier::SteelPass);
}

void SteelPassWindow::HideWindow(bool silent)
{
    if (!window || IsMoving()) return;
    // A silent hide plays no sound and leaves the last opened window on record; a normal one
    // clears that record.
    if (!silent) {
        MenuMusicController::ClickAndPopUp();
        if (MenuController::I) MenuController::I->ClearLastOpenedWindow();
    }
    if (fader && fader->gameObject().activeSelf()) UIAnimation::FadeOutImage(*fader, Opaque(*fader), 0.0f);
    // HiddenY adds half the parent's height to 0.6 of the window's. With heights of 1000 and 500
    // that is 500 + 300 = 800, so a centred window has its lower edge at 550, just above the
    // canvas edge at 500.
    if (window->gameObject().activeSelf()) UIAnimation::MoveOutRectTransform({0.0f, HiddenY()}, *window, 0.0f);
}

// Just out of sight above the canvas.
float SteelPassWindow::HiddenY() const { return window->ParentRect().height * 0.5f + 0.6f * window->rect().height; }

void SteelPassWindow::OnLanguageChange()
{
    // Without rows there is nothing to translate yet, and SetWindow reads the current texts on the
    // next opening anyway.
    if (SteelPassManager::IsSteelPassPurchased() || windowItems.empty()) return;
    for (SteelPassWindowItemUIObject* row : windowItems) row->SetText();
    if (infoText) infoText->text = TextManager::passInfo;
    if (rewardInfoText) rewardInfoText->text = RewardInfo(upgradesCount, areCoinsInPass);
}

} // namespace dh
