/*
 * Holds the garage's upgrade cards and the number of the open one, activeUpgrade, which is -1
 * while none is open. Init redraws the cards, waits for the end of the frame, freezes the bar's
 * layout and then calls the listeners of OnInit. The cards change activeUpgrade themselves when
 * touched, and UpgradeWindow reads it to find the card it has to redraw or close.
 */
#include "menu/UpgradePanelController.h"

#include "core/GameDataManager.h"
#include "menu/UpgradeUIObject.h"
#include "menu/UpgradeWindow.h"
#include "platform/routine/Routine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/ui/LayoutGroup.h"

namespace dh {

DH_REGISTER_COMPONENT(UpgradePanelController);

UpgradePanelController* UpgradePanelController::I = nullptr;
UIEvent<> UpgradePanelController::OnInit;

void UpgradePanelController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("previewUIObject", previewUIObject);
    reader.Ref("upgradeUIObjectHLG", upgradeUIObjectHLG);
    reader.RefList("upgradeUIObjects", upgradeUIObjects);
}

void UpgradePanelController::Awake()
{
    if (!I) I = this;
}

void UpgradePanelController::OnDestroy()
{
    if (I == this) I = nullptr;
}

void UpgradePanelController::Reset() { OnInit.RemoveAllListeners(); }

void UpgradePanelController::Init()
{
    activeUpgrade = -1;
    SetUpgradeUIObjects();
    StartCoroutine(FreezeLayoutAndReport());
}

Routine UpgradePanelController::FreezeLayoutAndReport()
{
    co_await EndOfFrame();
    if (upgradeUIObjectHLG) upgradeUIObjectHLG->SetEnabled(false);
    // The listeners are copied and cleared before they run, so one that subscribes again while
    // being called stays registered for the next Init.
    UIEvent<> listeners = OnInit;
    OnInit.RemoveAllListeners();
    listeners.Invoke();
}

void UpgradePanelController::SetUpgradeUIObjects()
{
    // Each card's Set also redraws the preview, which therefore ends up mirroring the last card.
    for (UpgradeUIObject* card : upgradeUIObjects) {
        if (!card) continue;
        card->Set(false);
        if (GameDataManager::ShowTutorial() && card->carUpgrade != CarUpgrade::Fuel) card->Disable();
    }
}

// Returns null for a kind outside the list, so an activeUpgrade of -1 comes out of ActiveCard as
// no card.
UpgradeUIObject* UpgradePanelController::GetUpgradeUIObject(CarUpgrade kind) const
{
    const int index = static_cast<int>(kind);
    return index >= 0 && index < static_cast<int>(upgradeUIObjects.size()) ? upgradeUIObjects[static_cast<size_t>(index)] : nullptr;
}

UpgradeUIObject* UpgradePanelController::ActiveCard() const { return GetUpgradeUIObject(static_cast<CarUpgrade>(activeUpgrade)); }

void UpgradePanelController::SetUpgradeUIObject(CarUpgrade kind)
{
    if (UpgradeUIObject* card = GetUpgradeUIObject(kind)) card->Set(false);
}

void UpgradePanelController::SetUpgradesPriceColor()
{
    for (UpgradeUIObject* card : upgradeUIObjects) {
        if (card) card->SetUpgradePriceAttribs();
    }
}

void UpgradePanelController::SetElementsAfterCoinsAdded()
{
    SetUpgradesPriceColor();
    // The buy button picks its click handler by the balance at the time of the call, so it has to
    // be rebuilt when coins arrive while a card is open.
    if (activeUpgrade == -1 || !UpgradeWindow::I) return;
    UpgradeWindow::I->SetUpgradeWindowText();
    UpgradeWindow::I->SetBuyButton();
}

} // namespace dh
