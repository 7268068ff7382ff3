/*
 * Builds the strip of level cards, scrolls it to the current car and shows or hides the map. Init
 * fills and sizes the cards, then FinishSetUp waits for the layout, fixes the scroll position,
 * freezes the layout, hides the map and raises OnMapInit. Listeners therefore have to be added
 * before Init finishes. After a level-up the menu calls SetMapBeforeAnimation and then AnimateMap,
 * which lock the new car and reveal it.
 */
#include "menu/MapController.h"

#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "menu/CarUIObject.h"
#include "menu/MapCardUIObject.h"
#include "platform/routine/Routine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace dh {

DH_REGISTER_COMPONENT(MapController);

MapController* MapController::I = nullptr;
bool MapController::isUnlockAnimationPlaying = false;
UIEvent<> MapController::OnMapInit;

void MapController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("map", map);
    reader.Read("itemsVisibleAtOnce", itemsVisibleAtOnce);
    reader.RefList("mapCardUIObjects", mapCardUIObjects);
    reader.Ref("mapCardsScrollRect", mapCardsScrollRect);
    reader.Ref("cardListHLG", cardListHLG);
    reader.Ref("cardListCSF", cardListCSF);
    reader.Ref("mapGarageBtn", mapGarageBtn);
}

void MapController::Awake()
{
    // The first instance stays in charge; a second one does not replace it.
    if (!I) I = this;
}

void MapController::OnDestroy()
{
    if (I == this) I = nullptr;
}

// The statics outlive a scene, so the menu calls this before it adds its own listener; called
// later it would drop that listener.
void MapController::Reset()
{
    OnMapInit.RemoveAllListeners();
    isUnlockAnimationPlaying = false;
}

void MapController::Init()
{
    ShowCards();
    if (mapCardsScrollRect && itemsVisibleAtOnce > 0) {
        // A viewport 900 wide showing 3 items gives cards 300 wide.
        const float width = mapCardsScrollRect->gameObject().rectTransform()->rect().width / static_cast<float>(itemsVisibleAtOnce);
        for (MapCardUIObject* card : mapCardUIObjects) {
            if (!card) continue;
            auto* element = card->gameObject().GetComponent<LayoutElement>();
            if (!element) element = &card->gameObject().AddComponent<LayoutElement>();
            element->preferredWidth = width;
        }
    }
    StartCoroutine(FinishSetUp());
}

void MapController::ShowCards()
{
    for (MapCardUIObject* card : mapCardUIObjects) {
        if (card) card->Set();
    }
}

// Each step waits for the frame's layout before it reads positions.
Routine MapController::FinishSetUp()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    SetScrollRectPosition();
    DisableLayouts();
    co_await EndOfFrame();
    // Hidden after the positions were read and set, so the set-up works on an active map.
    ShowMap(false);
    // Copied and cleared before the call, so a listener that registers again from inside its
    // handler is kept for the next time.
    UIEvent<> listeners = OnMapInit;
    OnMapInit.RemoveAllListeners();
    listeners.Invoke();
}

void MapController::SetScrollRectPosition()
{
    // The first card's width stands for them all, since Init gave them the same preferred width.
    if (!mapCardsScrollRect || !mapCardsScrollRect->content || mapCardUIObjects.empty() || !mapCardUIObjects[0]) return;
    const float cardWidth = mapCardUIObjects[0]->gameObject().rectTransform()->rect().width;
    // With cards 300 wide and car 3 the content moves to -600: cards 0 and 1 leave on the left,
    // and card 3 comes second.
    mapCardsScrollRect->content->anchoredPosition.x = StripOffset(cardWidth, GameDataManager::I->CarID());
}

void MapController::DisableLayouts()
{
    if (cardListCSF) cardListCSF->SetEnabled(false);
    if (cardListHLG) cardListHLG->SetEnabled(false);
    for (MapCardUIObject* card : mapCardUIObjects) {
        if (!card) continue;
        if (auto* element = card->gameObject().GetComponent<LayoutElement>()) element->SetEnabled(false);
    }
}

void MapController::ShowMap(bool show)
{
    if (map) map->SetActive(show);
}

bool MapController::IsShown() const { return map && map->activeSelf(); }

void MapController::SetGarageButtonInteractable(bool interactable)
{
    if (mapGarageBtn) mapGarageBtn->interactable = interactable;
}

void MapController::SetMapBeforeAnimation()
{
    const GameDataManager& progress = *GameDataManager::I;
    // A new car arrives with a level's first section; in later sections there is nothing to hide.
    if (progress.GameFinished() || progress.SectionID() != 1) return;
    // Init has already drawn this car unlocked, so it is covered again until AnimateMap refreshes
    // the cards. Level 4 has index 3.
    if (CarUIObject* car = GetMapCarUIObject(progress.LevelID() - 1)) car->LockCar();
}

// The checkpoint, road and car reveal animations belong to the map's own screen; until
// then the unlock entry shows the new state at once.
void MapController::AnimateMap(float)
{
    SetGarageButtonInteractable(false);
    if (!GameController::isLevelUp) return;
    // The flag is static and would otherwise start the level-up entry again on the next visit to
    // the menu.
    GameController::isLevelUp = false;
    ShowCards();
    SetGarageButtonInteractable(true);
    isUnlockAnimationPlaying = false;
}

void MapController::SetMapBeforeNoUnlockAnimation() {}

void MapController::AnimateMapWithoutUnlockingNewSection(float)
{
    SetGarageButtonInteractable(true);
    isUnlockAnimationPlaying = false;
}

void MapController::ResetMap()
{
    ShowCards();
    if (mapCardsScrollRect && mapCardsScrollRect->content) mapCardsScrollRect->content->anchoredPosition.x = 0.0f;
}

void MapController::SetMapCarUIObject(int cardId)
{
    // Refreshes the upgrade parts alone; the lock pieces stay as they are.
    if (CarUIObject* car = GetMapCarUIObject(cardId)) car->SetUgrades();
}

MapCardUIObject* MapController::GetMapCardUIObject(int carID) const
{
    // Gives null for an index outside the list, so callers can pass a level or car number
    // unchecked.
    return carID >= 0 && carID < static_cast<int>(mapCardUIObjects.size()) ? mapCardUIObjects[static_cast<size_t>(carID)] : nullptr;
}

CarUIObject* MapController::GetMapCarUIObject(int carID) const
{
    MapCardUIObject* card = GetMapCardUIObject(carID);
    return card ? card->carUIObject : nullptr;
}

} // namespace dh
