/*
 * Fills one car's reward card and carries out its claim. SetSteelPass rebuilds the whole card: an
 * unclaimed car shows its bundle as it would pay out now, a claimed one shows the record of what
 * it was given. OnClaimButtonClick sets the claimed flag, grants the bundle, stores the record and
 * then rebuilds the card from that record. The purchase and claim state sits in SteelPassManager
 * and the car levels in GameDataManager, so the card has to be refreshed when either changes.
 */
#include "pass/SteelPassUIObject.h"

#include <algorithm>
#include <map>

#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "localization/MenuTextController.h"
#include "localization/TextManager.h"
#include "menu/CarUIObject.h"
#include "map/MapController.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "menu/UpgradePanelController.h"
#include "menu/UpgradeSpritesManager.h"
#include "pass/SteelPassItemUIObject.h"
#include "pass/SteelPassManager.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dh {

DH_REGISTER_COMPONENT(SteelPassUIObject);

namespace {
// A named empty string, so that BuildItems can bind a reference to it when there is no manager.
const std::string noSprite;

std::string Plus(int32_t amount) { return "+" + MenuController::FormatAmount(amount); }
} // namespace

void SteelPassUIObject::ReadProperties(PropertyReader& reader)
{
    std::string path;
    reader.Read("data", path);
    if (!path.empty()) data = SteelPassData::Load(path);
    reader.Ref("steelPassItemHolder", steelPassItemHolder);
    reader.Ref("itemTemplate", itemTemplate);
    reader.Ref("claimButton", claimButton);
    reader.Ref("claimButtonText", claimButtonText);
    reader.Ref("infoButton", infoButton);
    reader.RefList("lamps", lamps);
}

void SteelPassUIObject::Awake()
{
    // The listener captures this, so the returned handle is kept and OnDestroy removes it before
    // the object goes.
    languageListener = MenuTextController::OnLanguageChange.AddListener([this] { SetClaimButtonText(); });
}

void SteelPassUIObject::OnDestroy() { MenuTextController::OnLanguageChange.RemoveListener(languageListener); }

// Maximum level minus current level: with a maximum of 10 and a level of 7 the result is 3.
// Without game data, or for a kind that is no upgrade, it is 0, which callers treat like a
// maxed-out car and answer with coins.
int SteelPassUIObject::Remaining(int carID, CarUpgrade kind)
{
    const GameDataManager* progress = GameDataManager::I;
    if (!progress || !IsUpgradeKind(kind)) return 0;
    return progress->GetMaxUpdateLevel(kind) - progress->GetCarUpgradeLevel(carID, kind);
}

std::string SteelPassUIObject::CoinSprite(int32_t coins) const
{
    return SteelPassManager::I ? SteelPassManager::I->GetCoinSprite(coins) : noSprite;
}

std::string SteelPassUIObject::UpgradeSprite(CarUpgrade kind) const
{
    return UpgradeSpritesManager::I ? UpgradeSpritesManager::I->GetSteelPassSprite(kind, carID()) : noSprite;
}

// What an unclaimed item gives today: levels the car can still take, else its coins.
SteelPassUIObject::Look SteelPassUIObject::ItemLook(const SteelPassItem& item, size_t index) const
{
    // Looked up by position in the bundle, since an upgrade item's own amount counts levels, not
    // coins. The index must therefore be the item's place in the current version's bundle.
    const int32_t coins = data.CoinsOf(index);
    if (item.IsCoins()) return {CoinSprite(coins), MenuController::FormatAmount(coins)};
    const int remaining = Remaining(carID(), item.carUpgrade);
    if (remaining <= 0) return {CoinSprite(coins), Plus(coins)};
    // Capped the same way as in ClaimItems, so the card promises what a claim would give: an item
    // of 3 levels on a car with 2 left shows 2.
    return {UpgradeSprite(item.carUpgrade), Plus(std::min(remaining, item.amount))};
}

SteelPassUIObject::Look SteelPassUIObject::ClaimedLook(const SteelPassItem& granted) const
{
    // Uses the recorded amount without asking Remaining, because the claim itself has already
    // raised the car's levels.
    return {granted.IsCoins() ? CoinSprite(granted.amount) : UpgradeSprite(granted.carUpgrade), Plus(granted.amount)};
}

void SteelPassUIObject::SetSteelPass()
{
    const bool claimed = SteelPassManager::IsSteelPassClaimed(carID());
    // The second argument tells BuildItems how to read the list: granted records carry their final
    // amounts, while bundle items still have to be worked out by ItemLook.
    BuildItems(claimed ? SteelPassManager::GetClaimedItems(carID()) : data.GetSteelPassItems(SteelPassManager::steelPassVersion), claimed);
    SetClaimButton();
    SetInfoButton();
    SetLamps();
    SetClaimButtonText();
}

void SteelPassUIObject::BuildItems(const std::vector<SteelPassItem>& shown, bool claimed)
{
    // The old objects go first, so repeated calls don't pile up copies in the holder. The list
    // holds no nulls, because a copy without the item component is skipped below.
    for (SteelPassItemUIObject* item : items) GameObject::Destroy(&item->gameObject());
    items.clear();
    if (!itemTemplate || !steelPassItemHolder) return;
    const std::string& mark = SteelPassManager::I ? SteelPassManager::I->GetClaimMarkSprite(claimed) : noSprite;
    for (size_t i = 0; i < shown.size(); ++i) {
        GameObject& made = GameObject::Instantiate(*itemTemplate, steelPassItemHolder);
        made.name = "Item" + std::to_string(i);
        made.SetActive(true);
        auto* item = made.GetComponent<SteelPassItemUIObject>();
        if (!item) continue;
        const Look look = claimed ? ClaimedLook(shown[i]) : ItemLook(shown[i], i);
        item->Set(look.sprite, look.text);
        item->SetClaimMark(mark);
        items.push_back(item);
    }
}

void SteelPassUIObject::SetItems()
{
    // A claimed card shows its stored record, which later upgrades must not alter. For an
    // unclaimed one the existing objects get new pictures and amounts, without a rebuild.
    if (SteelPassManager::IsSteelPassClaimed(carID())) return;
    const std::vector<SteelPassItem>& shown = data.GetSteelPassItems(SteelPassManager::steelPassVersion);
    for (size_t i = 0; i < items.size() && i < shown.size(); ++i) {
        const Look look = ItemLook(shown[i], i);
        items[i]->Set(look.sprite, look.text);
    }
}

void SteelPassUIObject::SetClaimButton()
{
    if (!claimButton) return;
    // Cleared on each call, since SetSteelPass can run many times and a second listener would run
    // the claim handler twice per click.
    claimButton->onClick.RemoveAllListeners();
    // A locked car keeps its button hidden; its info button says why.
    const bool open = SteelPassManager::IsSteelPassPurchased() && !SteelPassManager::IsSteelPassClaimed(carID()) &&
                      GameDataManager::I && GameDataManager::I->IsCarUnlocked(carID());
    claimButton->gameObject().SetActive(open);
    if (!open) return;
    claimButton->onClick.AddListener([this] { OnClaimButtonClick(); });
}

void SteelPassUIObject::SetInfoButton()
{
    if (!infoButton) return;
    infoButton->onClick.RemoveAllListeners();
    // The info button stays until the track is bought and the car unlocked; if either is missing,
    // the pop-up has something to explain.
    const bool nothingToTell = SteelPassManager::IsSteelPassPurchased() && GameDataManager::I && GameDataManager::I->IsCarUnlocked(carID());
    infoButton->gameObject().SetActive(!nothingToTell);
    infoButton->interactable = !nothingToTell;
    if (nothingToTell) return;
    const int id = carID();
    infoButton->onClick.AddListener([id] {
        if (SteelPassManager::I) SteelPassManager::I->ShowInfoWindow(id);
    });
}

void SteelPassUIObject::SetLamps()
{
    const bool purchased = SteelPassManager::IsSteelPassPurchased();
    for (size_t i = 0; i < lamps.size(); ++i) {
        // Index 0 is lit while the track is not bought and index 1 once it is: for i = 0 and
        // purchased = false, both sides are false and the lamp turns on.
        if (lamps[i]) lamps[i]->SetActive((i == 1) == purchased);
    }
}

void SteelPassUIObject::SetClaimButtonText()
{
    if (claimButtonText) claimButtonText->text = TextManager::claim;
}

// Asked again at the click, because the state may have changed since the button was set up. It
// also refuses while an unlock animation plays, which SetClaimButton does not check.
bool SteelPassUIObject::CanClaim() const
{
    return SteelPassManager::IsSteelPassPurchased() && !SteelPassManager::IsSteelPassClaimed(carID()) && GameDataManager::I &&
           GameDataManager::I->IsCarUnlocked(carID()) && !MapController::isUnlockAnimationPlaying;
}

void SteelPassUIObject::OnClaimButtonClick()
{
    if (!CanClaim()) {
        Log::Error("Steel pass already purchased or claimed!");
        return;
    }
    MenuMusicController::Click();
    // Declared outside the block because the car animation needs it after the granted list has
    // been moved into the record.
    std::map<CarUpgrade, int> upgrades;
    {
        // Lives only for this block, which holds the claimed flag, the grants and their record, so
        // the three belong to one transaction. The interface is refreshed after it ends.
        PrefsTransaction claim;
        SteelPassManager::ClaimSteelPass(carID());
        std::vector<SteelPassItem> granted = ClaimItems();
        for (const SteelPassItem& pair : granted) {
            if (!pair.IsCoins()) upgrades.emplace(pair.carUpgrade, pair.amount);
        }
        SteelPassManager::SaveClaimedItems(carID(), std::move(granted));
    }
    if (MenuController::I) MenuController::I->UpdateBalanceTexts();
    Log::Info("steel pass: car " + std::to_string(carID()) + " claimed");
    if (CarUIObject* car = MapController::I ? MapController::I->GetMapCarUIObject(carID()) : nullptr) car->AnimatePurchasedUpgrades(upgrades, carID());
    if (MenuController::I) MenuController::I->SetCar();
    // The card now shows what the claim granted, marked, without the claim button.
    SetSteelPass();
}

// Hands out the bundle item by item and returns what was really given, which can differ from the
// bundle. With 2 levels left, an item of 3 is recorded as 2 levels; with none left, it is recorded
// as a coin entry.
std::vector<SteelPassItem> SteelPassUIObject::ClaimItems()
{
    const std::vector<SteelPassItem>& bundle = data.GetSteelPassItems(SteelPassManager::steelPassVersion);
    UpgradePanelController* panel = UpgradePanelController::I;
    std::vector<SteelPassItem> granted;
    for (size_t i = 0; i < bundle.size(); ++i) {
        const SteelPassItem& item = bundle[i];
        // Read afresh for each item, so levels granted earlier in this loop count against later
        // items of the same kind.
        const int remaining = item.IsCoins() ? 0 : Remaining(carID(), item.carUpgrade);
        if (remaining <= 0) {
            // A coin item, or levels the car can no longer take: its coins instead.
            const int32_t coins = data.CoinsOf(i);
            BalanceManager::AddCoins(coins);
            granted.push_back({CarUpgrade::None, coins});
            if (panel) panel->SetElementsAfterCoinsAdded();
        } else {
            Prefs& prefs = Prefs::Current();
            // Written only if the key is absent, so a value already stored, even false, is kept.
            if (item.carUpgrade == CarUpgrade::Turbo && !prefs.HasKey(SteelPassManager::turboTutorialKey)) {
                prefs.SetBool(SteelPassManager::turboTutorialKey, true);
            }
            const int gain = std::min(remaining, item.amount);
            GameDataManager::I->IncreaseCarUpdateLevel(carID(), item.carUpgrade, gain);
            granted.push_back({item.carUpgrade, gain});
            if (panel) panel->SetUpgradeUIObject(item.carUpgrade);
        }
        if (i < items.size() && SteelPassManager::I) items[i]->SetClaimMark(SteelPassManager::I->GetClaimMarkSprite(true));
    }
    return granted;
}

} // namespace dh
