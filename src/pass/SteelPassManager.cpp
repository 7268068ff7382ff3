/*
 * Keeps the state of the reward track and the menu parts that show it: which cars have been
 * claimed, what each claim granted, the activate button, the garage lamp and the info pop-up.
 * Claims are held in arrays indexed by car id and copied to Prefs when they change, while the
 * purchased flag is read from Prefs at each query. Awake loads the saved state before drawing from
 * it, and PurchasePass saves the purchase before OnPurchase redraws. The button's place depends on
 * the map, so it waits for OnMapInit and then follows the current car.
 */
#include "pass/SteelPassManager.h"

#include <algorithm>

#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "hud/CoinAnimator.h"
#include "localization/MenuTextController.h"
#include "localization/TextManager.h"
#include "map/MapCardUIObject.h"
#include "map/MapController.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "pass/SteelPassUIObject.h"
#include "pass/SteelPassWindow.h"
#include "platform/log/Log.h"
#include "platform/store/PrefsTransaction.h"
#include "shop/StoreController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

namespace dh {

DH_REGISTER_COMPONENT(SteelPassManager);

SteelPassManager* SteelPassManager::I = nullptr;

namespace {
constexpr float activateButtonGap = 23.0f;
constexpr float infoWindowDrop = 5.0f;
// Used for growing and for shrinking, so a pop-up that is not tapped again lasts 0.3 + 2.0 + 0.3 =
// 2.6 s.
constexpr float infoPopDuration = 0.3f;
constexpr float infoShownSeconds = 2.0f;

void ReadPair(PropertyReader& reader, const char* name, std::array<std::string, 2>& pair)
{
    std::vector<std::string> names;
    reader.Read(name, names);
    // Stops at the shorter of the two, so surplus names are dropped and missing ones leave their
    // slot unchanged.
    for (size_t i = 0; i < names.size() && i < pair.size(); ++i) pair[i] = names[i];
}
} // namespace

void SteelPassManager::ReadProperties(PropertyReader& reader)
{
    std::string track;
    reader.Read("track", track);
    // Without a track name the price keeps the member's own value. A named track with no readable
    // price gives INT32_MAX.
    if (!track.empty()) costInGems = SteelPassTrackData::Load(track).costInGems;
    reader.RefList("steelPassUIObjects", steelPassUIObjects);
    reader.Ref("steelPassWindow", steelPassWindow);
    reader.Ref("activateSteelPassButton", activateSteelPassButton);
    reader.Ref("activateButtonText", activateButtonText);
    reader.Ref("garageSteelPassLamp", garageSteelPassLamp);
    ReadPair(reader, "garageSteelPassLampSprites", garageSteelPassLampSprites);
    ReadPair(reader, "coinSprites", coinSprites);
    ReadPair(reader, "claimMarkSprites", claimMarkSprites);
    reader.Ref("infoWindow", infoWindow);
    reader.Ref("infoWindowText", infoWindowText);
    reader.Ref("mapBottomLine", mapBottomLine);
    reader.Ref("gemAnimator", gemAnimator);
}

void SteelPassManager::Awake()
{
    // A second manager stops here, before it subscribes or loads anything, and OnDestroy leaves it
    // alone for the same reason.
    if (I) return;
    I = this;
    languageListener = MenuTextController::OnLanguageChange.AddListener([this] { SetActivateButtonText(); });
    Init();
}

// Choosing another level on the map changes the current car; the button follows its card.
void SteelPassManager::Update()
{
    // A negative placedForCar means the button has not been placed yet, so nothing moves before
    // the map is ready. If placing finds no card, the number stays as it was and the next frame
    // tries again.
    if (placedForCar < 0 || !GameDataManager::I || GameDataManager::I->CarID() == placedForCar) return;
    if (activateSteelPassButton && activateSteelPassButton->gameObject().activeSelf()) SetActivateButtonPosition();
}

void SteelPassManager::OnDestroy()
{
    if (I != this) return;
    I = nullptr;
    // Both listeners capture this and would be called on a destroyed object if they stayed
    // registered.
    MenuTextController::OnLanguageChange.RemoveListener(languageListener);
    MapController::OnMapInit.RemoveListener(mapInitListener);
}

// Saved state.

int SteelPassManager::CarCount() { return GameDataManager::I ? std::max(GameDataManager::I->gameData.carCount, 1) : defaultCarCount; }

bool SteelPassManager::IsSteelPassPurchased() { return Prefs::Current().GetBool(purchasedKey); }

void SteelPassManager::SetSteelPassPurchased(bool purchased) { Prefs::Current().SetBool(purchasedKey, purchased); }

bool SteelPassManager::IsSteelPassClaimed(int carID)
{
    // Only a stored 1 counts as claimed; other numbers and ids outside the array read as not
    // claimed.
    return carID >= 0 && static_cast<size_t>(carID) < claimedSteelPasses.size() && claimedSteelPasses[static_cast<size_t>(carID)] == 1;
}

// Records the claim and writes the whole array at once. It hands out no rewards; what was granted
// is stored separately by SaveClaimedItems.
void SteelPassManager::ClaimSteelPass(int id)
{
    if (id < 0 || static_cast<size_t>(id) >= claimedSteelPasses.size()) {
        Log::Error("SteelPassManager: no car " + std::to_string(id) + " to claim for");
        return;
    }
    claimedSteelPasses[static_cast<size_t>(id)] = 1;
    SaveClaimedSteelPass();
}

void SteelPassManager::SaveClaimedSteelPass() { Prefs::Current().SetIntArray(claimedKey, claimedSteelPasses); }

const std::vector<SteelPassItem>& SteelPassManager::GetClaimedItems(int carID)
{
    // Shared empty list, so an id out of range can still be answered with a reference.
    static const std::vector<SteelPassItem> none;
    return carID >= 0 && static_cast<size_t>(carID) < claimedItems.size() ? claimedItems[static_cast<size_t>(carID)] : none;
}

void SteelPassManager::SaveClaimedItems(int carID, std::vector<SteelPassItem> granted)
{
    if (carID < 0 || static_cast<size_t>(carID) >= claimedItems.size()) return;
    // The record is a flat list of kind, amount, kind, amount, so two items are saved as four
    // numbers. ReadClaimedItems depends on this order.
    std::vector<int> pairs;
    for (const SteelPassItem& item : granted) {
        pairs.push_back(static_cast<int>(item.carUpgrade));
        pairs.push_back(item.amount);
    }
    Prefs::Current().SetIntArray(ClaimedItemsKey(carID), pairs);
    // Moved last, because the pairs above are built from the same list.
    claimedItems[static_cast<size_t>(carID)] = std::move(granted);
}

// A damaged record loses only the pairs that cannot be read; the claim itself stands.
std::vector<SteelPassItem> SteelPassManager::ReadClaimedItems(int carID)
{
    const std::string key = ClaimedItemsKey(carID);
    const std::vector<int> pairs = Prefs::Current().GetIntArray(key);
    if (pairs.size() % 2 != 0) Log::Error(key + ": " + std::to_string(pairs.size()) + " numbers are not whole pairs, the last is dropped");
    std::vector<SteelPassItem> items;
    // The i + 1 bound leaves out an unpaired last number: of 5 numbers, those at 0 to 3 form two
    // pairs and the one at 4 is dropped.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const auto kind = static_cast<CarUpgrade>(pairs[i]);
        if ((kind != CarUpgrade::None && !IsUpgradeKind(kind)) || pairs[i + 1] < 0) {
            Log::Error(key + ": pair (" + std::to_string(pairs[i]) + ", " + std::to_string(pairs[i + 1]) + ") dropped");
            // The remaining items close up, so after a dropped pair their positions no longer
            // match the saved ones.
            continue;
        }
        items.push_back({kind, pairs[i + 1]});
    }
    return items;
}

void SteelPassManager::LoadData()
{
    const size_t cars = static_cast<size_t>(CarCount());
    // The arrays get one slot per car before anything is copied, so cars without saved data have
    // an entry too.
    claimedSteelPasses.resize(cars, 0);
    claimedItems.resize(cars);
    Prefs& prefs = Prefs::Current();
    if (prefs.HasKey(claimedKey)) {
        const std::vector<int> saved = prefs.GetIntArray(claimedKey);
        if (saved.size() != cars) {
            Log::Warning(std::string(claimedKey) + ": " + std::to_string(saved.size()) + " entries for " + std::to_string(cars) + " cars");
        }
        // Copies only what fits both sizes. With 3 saved entries and 5 cars the last two keep the
        // value they had, and with 7 saved entries the last two are ignored.
        std::copy_n(saved.begin(), std::min(saved.size(), cars), claimedSteelPasses.begin());
    }
    for (size_t car = 0; car < cars; ++car) {
        if (prefs.HasKey(ClaimedItemsKey(static_cast<int>(car)))) claimedItems[car] = ReadClaimedItems(static_cast<int>(car));
    }
}

// Clears the claims in Prefs and in memory. The purchased flag is not touched.
void SteelPassManager::ResetSteelPassData()
{
    const size_t cars = static_cast<size_t>(CarCount());
    Prefs& prefs = Prefs::Current();
    prefs.DeleteKey(claimedKey);
    // Runs to the larger of the two counts, so records of cars beyond the present car count are
    // deleted as well.
    for (size_t car = 0; car < std::max(cars, claimedItems.size()); ++car) prefs.DeleteKey(ClaimedItemsKey(static_cast<int>(car)));
    claimedSteelPasses.assign(cars, 0);
    claimedItems.assign(cars, {});
}

// Resets memory only, with version 1 and the default number of cars; Prefs keep their contents,
// unlike in ResetSteelPassData.
void SteelPassManager::Reset()
{
    steelPassVersion = 1;
    claimedSteelPasses.assign(defaultCarCount, 0);
    claimedItems.assign(defaultCarCount, {});
}

// The menu's side.

void SteelPassManager::Init()
{
    // Loading comes first because the cards drawn next may ask which cars are claimed.
    LoadData();
    SetSteelPassItems();
    SetActivateButtonText();
    SetGarageLamp();
}

// The car id is the position in the list, so the scene has to list the cards in id order. The
// result is null for an id out of range and for an unbound slot.
SteelPassUIObject* SteelPassManager::GetSteelPassUIObject(int carID) const
{
    return carID >= 0 && static_cast<size_t>(carID) < steelPassUIObjects.size() ? steelPassUIObjects[static_cast<size_t>(carID)] : nullptr;
}

// The bundle lives on the car's own card, so a car without one yields the empty list.
const std::vector<SteelPassItem>& SteelPassManager::GetSteelPassData(int carID) const
{
    static const std::vector<SteelPassItem> none;
    const SteelPassUIObject* car = GetSteelPassUIObject(carID);
    return car ? car->data.GetSteelPassItems(steelPassVersion) : none;
}

// The limit itself still counts as small: only an amount above smallCoinsLimit gets the second
// picture.
const std::string& SteelPassManager::GetCoinSprite(int32_t coins) const { return coinSprites[coins <= smallCoinsLimit ? 0 : 1]; }

void SteelPassManager::SetSteelPassItems()
{
    for (SteelPassUIObject* car : steelPassUIObjects) {
        if (car) car->SetSteelPass();
    }
}

// BuyUpgrade calls this once a level has risen, since the change may affect what the bundle can
// still grant. A claimed car is skipped and keeps what it shows.
void SteelPassManager::SetSteelPassItem(int carID)
{
    SteelPassUIObject* car = GetSteelPassUIObject(carID);
    if (car && !IsSteelPassClaimed(carID)) car->SetItems();
}

void SteelPassManager::SetGarageLamp()
{
    if (garageSteelPassLamp) garageSteelPassLamp->SetSprite(garageSteelPassLampSprites[IsSteelPassPurchased() ? 1 : 0]);
}

void SteelPassManager::SetActivateButton()
{
    // Refreshed ahead of the early returns, so the window's button is updated even with no
    // activate button or an already purchased track.
    if (steelPassWindow) steelPassWindow->SetBuyButton();
    if (!activateSteelPassButton) return;
    // Repeated calls would otherwise stack listeners and open the window several times on one tap.
    activateSteelPassButton->onClick.RemoveAllListeners();
    const bool show = !IsSteelPassPurchased();
    activateSteelPassButton->gameObject().SetActive(show);
    if (!show) return;
    activateSteelPassButton->onClick.AddListener([this] {
        if (steelPassWindow) steelPassWindow->ShowWindow();
    });
    // Has to follow SetActive, because SetActivateButtonText skips an inactive button.
    SetActivateButtonText();
    // The cards have their places once the map has finished its set-up.
    MapController::OnMapInit.RemoveListener(mapInitListener);
    // The new listener's handle replaces the one just removed, so a single placement is registered
    // at a time and OnDestroy can find it.
    mapInitListener = MapController::OnMapInit.AddListener([this] { SetActivateButtonPosition(); });
}

void SteelPassManager::SetActivateButtonText()
{
    // An inactive button is left alone; SetActivateButton sets the text when it shows the button
    // again.
    if (activateButtonText && activateSteelPassButton && activateSteelPassButton->gameObject().activeSelf()) {
        activateButtonText->text = TextManager::activate;
    }
}

// The button shares the cards' parent, so the card's place is read in the button's frame.
void SteelPassManager::SetActivateButtonPosition()
{
    if (!activateSteelPassButton || !MapController::I || !GameDataManager::I) return;
    const MapCardUIObject* card = MapController::I->GetMapCardUIObject(GameDataManager::I->CarID());
    RectTransform* button = activateSteelPassButton->gameObject().rectTransform();
    const Transform* frame = button ? button->parent() : nullptr;
    if (!card || !frame) return;
    const float cardX = frame->InverseTransformPoint(Vector2(card->transform().position())).x;
    // The half width puts the left edge of a button with a centred pivot one gap to the right of
    // the card's position. With cardX 300, width 200 and an anchor reference of 50 the result is
    // 300 + 23 + 100 - 50 = 373; the reference is subtracted because anchoredPosition is counted
    // from it.
    button->anchoredPosition.x = cardX + activateButtonGap + button->rect().width * 0.5f - button->AnchorReference().x;
    // Tells Update which car the button stands beside, so it stays put until the current car
    // changes.
    placedForCar = GameDataManager::I->CarID();
}

void SteelPassManager::SetSteelPassWindow()
{
    if (steelPassWindow) steelPassWindow->SetWindow();
}

void SteelPassManager::PurchasePass()
{
    // A repeated call must not charge again for a track already owned.
    if (IsSteelPassPurchased()) return;
    MenuMusicController::Click();
    if (BalanceManager::gems < costInGems) {
        NotEnoughGems();
        return;
    }
    // Taken before the spending, as the animated counter needs the old and the new balance.
    const int before = BalanceManager::gems;
    {
        // The flag and the gems are changed within one transaction, whose scope ends before any
        // animation or redraw begins.
        PrefsTransaction purchase;
        SetSteelPassPurchased(true);
        BalanceManager::SpendGems(costInGems);
    }
    Text* gemText = MenuController::I ? MenuController::I->gemText : nullptr;
    // Without an animator or a gem text the balance is redrawn directly, so the new amount still
    // appears.
    if (gemAnimator && gemText) gemAnimator->AnimateCoinsTextNoDelay(gemText, before, BalanceManager::gems, 0.0f, 0.4f);
    else if (MenuController::I) MenuController::I->UpdateBalanceTexts();
    Log::Info("steel pass: bought for " + std::to_string(costInGems) + " gems");
    OnPurchase();
}

void SteelPassManager::NotEnoughGems()
{
    // The store's own window is preferred; the menu's general one is the fallback when there is no
    // store.
    if (StoreController::I) StoreController::I->NotEnoughGemsWindowIn();
    else if (MenuController::I) MenuController::I->NotEnoughBalanceWindowIn(BalanceManager::BalanceType::Gems);
}

// Runs after the flag is saved, because the button and the lamp read it again to choose their
// look.
void SteelPassManager::OnPurchase()
{
    SetSteelPassItems();
    SetActivateButton();
    if (steelPassWindow) steelPassWindow->HideWindow(false);
    SetGarageLamp();
}

// Info pop-up.

void SteelPassManager::ShowInfoWindow(int carID)
{
    const bool purchased = IsSteelPassPurchased();
    // With the track bought and the car unlocked there is nothing to explain, so no pop-up
    // appears.
    if ((purchased && GameDataManager::I && GameDataManager::I->IsCarUnlocked(carID)) || !infoWindow) return;
    // A purchased track gets here only when the car is not known to be unlocked; in all other
    // cases the track has not been bought.
    if (infoWindowText) infoWindowText->text = purchased ? TextManager::steelPassRewardsNotUnlocked : TextManager::notPurchasedSteelPassInfo;
    PlaceInfoWindow();
    GameObject* popUp = &infoWindow->gameObject();
    Transform& scale = *infoWindow;
    const TweenTag tag(*popUp);
    // Runs long after this function has returned, so it holds a copy of the pointer and no
    // reference to a local.
    auto hide = [popUp] { popUp->SetActive(false); };
    if (WTween::IsTweening(tag)) {
        // Tapped again while it shows: it stays 2 s from now, then goes.
        WTween::Kill(tag);
        // The killed tween may have stopped halfway through growing or shrinking, so the full size
        // is set before the new wait.
        scale.localScale = {1.0f, 1.0f, 1.0f};
        WTween::Scale(scale, 0.0f, infoPopDuration).SetEase(Ease::InBack).SetDelay(infoShownSeconds).SetTarget(tag).SetUpdate(true).OnComplete(hide);
        return;
    }
    scale.localScale = {0.0f, 0.0f, 1.0f};
    popUp->SetActive(true);
    Sequence pop = WTween::MakeSequence();
    pop.Append(WTween::Scale(scale, 1.0f, infoPopDuration).SetEase(Ease::OutBack));
    pop.AppendInterval(infoShownSeconds);
    pop.Append(WTween::Scale(scale, 0.0f, infoPopDuration).SetEase(Ease::InBack));
    pop.AppendCallback(hide);
    // The tag is what IsTweening looks for on the next tap; without it the pop-up would start over
    // instead of staying longer.
    pop.SetTarget(tag).SetUpdate(true);
}

// The caller has already checked infoWindow, which is used here without a test.
void SteelPassManager::PlaceInfoWindow()
{
    const Transform* frame = infoWindow->parent();
    if (!mapBottomLine || !frame) return;
    const Rect line = mapBottomLine->rect();
    // The line and the pop-up may have different parents, so the point goes through world space
    // into the pop-up's parent frame.
    const float lineY = frame->InverseTransformPoint(mapBottomLine->TransformPoint({0.0f, line.y})).y;
    // With lineY at -400 and an anchor reference of -100 the height becomes -400 - 5 + 100 = -305,
    // counted from the anchor; x is 0, so the pop-up is level with its anchor sideways.
    infoWindow->anchoredPosition = Vector2{0.0f, lineY - infoWindowDrop} - Vector2{0.0f, infoWindow->AnchorReference().y};
}

} // namespace dh
