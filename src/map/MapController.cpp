/*
 * Builds the level map and plays the player's progress along its road. Init starts a coroutine
 * that lets the layout settle, replaces the cards' markers with checkpoint buttons, draws the
 * road, freezes the layouts and hides the map until ShowMap. After a run, a SetMapBefore method
 * puts the marker back one checkpoint and the matching Animate method moves it forward. The flat
 * checkpoint index ties the buttons, marker and road fill together, while isUnlockAnimationPlaying
 * blocks checkpoint taps until EndAnimation.
 */
#include "map/MapController.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "core/Utilities.h"
#include "map/CheckpointUIObject.h"
#include "map/ChestsUIController.h"
#include "map/MapCardUIObject.h"
#include "menu/CarUIObject.h"
#include "menu/MenuController.h"
#include "menu/MenuMusicController.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/routine/Routine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/KeyframeAnimation.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPolyline.h"

namespace dh {

DH_REGISTER_COMPONENT(MapController);

MapController* MapController::I = nullptr;
bool MapController::isUnlockAnimationPlaying = false;
// Static, so code can subscribe before the map exists; its listeners run once, at the end of
// set-up.
UIEvent<> MapController::OnMapInit;

namespace {
constexpr float glowPulseScale = 1.15f;
constexpr float glowPulseAlpha = 0.9f;
constexpr float glowRestScale = 1.1f;
constexpr float glowRestAlpha = 0.5f;
constexpr float markerMoveSeconds = 0.5f;
constexpr float fillGrowSeconds = 1.0f;
constexpr float carRevealDelay = 0.6f;
constexpr int firstWideBackgroundLevel = 5;
} // namespace

void MapController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("uiCam", uiCam);
    reader.Ref("map", map);
    reader.Read("itemsVisibleAtOnce", itemsVisibleAtOnce);
    reader.Ref("mapFader", mapFader);
    reader.RefList("mapCardUIObjects", mapCardUIObjects);
    reader.Ref("mapCardsScrollRect", mapCardsScrollRect);
    reader.Ref("cardListHLG", cardListHLG);
    reader.Ref("cardListCSF", cardListCSF);
    reader.Ref("mapGarageBtn", mapGarageBtn);
    reader.Ref("topLine", topLine);
    reader.Ref("bottomLine", bottomLine);
    reader.Ref("checkpointsParent", checkpointsParent);
    reader.Ref("checkpointTemplate", checkpointTemplate);
    reader.Ref("actualCheckpointMarker", actualCheckpointMarker);
    reader.Ref("actualCheckpointGlowImg", actualCheckpointGlowImg);
    reader.Ref("roadLR", roadLR);
    reader.Ref("roadFill", roadFill);
    reader.Ref("roadFillLR", roadFillLR);
    reader.Ref("mapTutorial", mapTutorial);
    reader.Ref("mapTutorialHand", mapTutorialHand);
    reader.Ref("mapTutorialAnimation", mapTutorialAnimation);
    reader.Ref("canvas", canvas);
    reader.Ref("leftSidePoint", leftSidePoint);
    reader.Ref("chestTextTemplate", chestTextTemplate);
}

void MapController::Awake()
{
    // The first instance keeps the role; a later one does not replace it.
    if (!I) I = this;
}

void MapController::OnDestroy()
{
    if (I == this) I = nullptr;
}

void MapController::Reset()
{
    // Statics outlive the scene, so old listeners and a flag left by a cut-off animation would
    // otherwise reach the next one.
    OnMapInit.RemoveAllListeners();
    isUnlockAnimationPlaying = false;
}

int MapController::CurrentCheckpointIndex()
{
    return CheckpointUIObject::Index(GameDataManager::I->LevelID(), GameDataManager::I->SectionID());
}

// Only used after a finished run, which never leaves the player on the very first section.
int MapController::PreviousCheckpointIndex() const { return std::max(0, CurrentCheckpointIndex() - 1); }

void MapController::Init()
{
    ShowCards();
    // True when the height is at most 1.6 times the width: 768 by 1024 gives 1.33 and passes, 1080
    // by 1920 gives 1.78 and does not. A zero width is ruled out before the division.
    const bool tallScreen = Screen::width > 0 && static_cast<float>(Screen::height) / static_cast<float>(Screen::width) <= 1.6f;
    for (MapCardUIObject* card : mapCardUIObjects) {
        if (card && card->levelID >= firstWideBackgroundLevel && tallScreen) card->SetBackground();
    }
    if (mapCardsScrollRect && itemsVisibleAtOnce > 0) {
        // The visible width is shared equally: 1200 units with 3 items give cards of 400.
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

// Each step waits for the frame's layout before it reads positions. The first takes two
// passes: the strip's fitter widens the strip after its group placed the cards in it.
Routine MapController::FinishSetUp()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Lines and checkpoints read positions that the layout has just produced, so they come after
    // both waits and before the layouts are switched off.
    SetLines();
    CreateCheckpoints();
    co_await EndOfFrame();
    SetScrollRectPosition();
    // Has to wait until the scroll position is set from the laid-out card width, and has to
    // precede SetTopCardOrder, which would otherwise make the cards' groups rearrange their parts.
    DisableLayouts();
    co_await EndOfFrame();
    for (MapCardUIObject* card : mapCardUIObjects) {
        if (card && chestTextTemplate) card->AddChestTexts(*chestTextTemplate);
    }
    // Fills the counters created just above; run earlier, it would find none to write to.
    if (ChestsUIController::I) ChestsUIController::I->UpdateUI();
    SetTopCardOrder();
    ShowMap(false);
    // The listeners are taken out before they run, so one that subscribes during the call is kept
    // for the next set-up and not wiped.
    UIEvent<> listeners = OnMapInit;
    OnMapInit.RemoveAllListeners();
    listeners.Invoke();
}

void MapController::SetLines()
{
    const MapCardUIObject* first = mapCardUIObjects.empty() ? nullptr : mapCardUIObjects[0];
    if (!first) return;
    // The lines take their heights from the first card's children, 1 for the top and 2 for the
    // bottom; a missing child gives 0.
    auto childY = [first](size_t index) {
        const GameObject* child = first->gameObject().GetChild(index);
        return child && child->rectTransform() ? child->rectTransform()->anchoredPosition.y : 0.0f;
    };
    const Canvas* scaler = MenuController::I ? MenuController::I->mapCanvasScaler : nullptr;
    if (topLine) {
        // The top line shows when the canvas scales mostly by width, a match of 0.2 or less;
        // without a canvas scaler it is hidden.
        const bool shown = scaler && scaler->matchWidthOrHeight <= 0.2f;
        if (shown) topLine->anchoredPosition = {0.0f, childY(1)};
        topLine->gameObject().SetActive(shown);
    }
    if (bottomLine) bottomLine->anchoredPosition = {0.0f, childY(2)};
}

void MapController::CreateCheckpoints()
{
    checkpointUIObjects.clear();
    const Canvas* mapCanvas = canvas ? canvas->gameObject().GetComponent<Canvas>() : nullptr;
    if (!checkpointsParent || !checkpointTemplate || !mapCanvas) return;
    for (MapCardUIObject* card : mapCardUIObjects) {
        if (!card) continue;
        for (size_t s = 0; s < card->checkpointMarkers.size(); ++s) {
            const RectTransform* marker = card->checkpointMarkers[s];
            if (!marker) continue;
            // The marker sits inside its card, so its position is converted to the space of
            // checkpointsParent, where the button will live.
            const Vector2 at = Utilities::GetAnchoredPositionInNewTransform(*marker, *checkpointsParent, *mapCanvas, uiCam);
            GameObject& made = GameObject::Instantiate(*checkpointTemplate, &checkpointsParent->gameObject());
            made.SetActive(true);
            auto* checkpoint = made.GetComponent<CheckpointUIObject>();
            if (!checkpoint) continue;
            checkpoint->rectTransform = made.rectTransform();
            checkpoint->SetAnchoredPosition(at);
            checkpoint->Set(card->levelID, static_cast<int>(s) + 1);
            // The list must come out in the order of CheckpointUIObject::Index, three to a card:
            // level 1 fills 0 to 2 and level 2 fills 3 to 5. A skipped marker would shift every
            // later index.
            checkpointUIObjects.push_back(checkpoint);
        }
        card->HideCheckpointMarkers();
    }
    SetActualCheckpointMarkerPosition(CurrentCheckpointIndex());
    // Later siblings draw on top, and the buttons have only now been added.
    if (actualCheckpointMarker) actualCheckpointMarker->gameObject().SetAsLastSibling();
    SetLineRenderers();
}

Vector2 MapController::CheckpointPosition(int checkpointIdx) const
{
    // An index outside the list, or an empty list before set-up, gives the origin and no failed
    // access.
    if (checkpointIdx < 0 || checkpointIdx >= static_cast<int>(checkpointUIObjects.size())) return {};
    const CheckpointUIObject* checkpoint = checkpointUIObjects[static_cast<size_t>(checkpointIdx)];
    return checkpoint->rectTransform ? checkpoint->rectTransform->anchoredPosition : Vector2{};
}

void MapController::SetLineRenderers()
{
    if (!roadLR) return;
    std::vector<Vector2> points;
    float length = 0.0f;
    for (size_t i = 0; i < checkpointUIObjects.size(); ++i) {
        points.push_back(CheckpointPosition(static_cast<int>(i)));
        if (i > 0) length += (points[i] - points[i - 1]).Magnitude();
    }
    roadLR->points = points;
    // The toolkit's resolution counts pieces per segment: spread the road's pieces (one per
    // line thickness of length) over its segments.
    const size_t segments = points.size() > 1 ? points.size() - 1 : 1;
    // A road 1000 long and 10 thick needs 100 pieces; over 5 segments that is 20 each. The lower
    // bounds of 1 guard against division by a tiny thickness and against a resolution of 0 on a
    // short road.
    roadLR->resolution = std::max(1, static_cast<int>(length / std::max(1.0f, roadLR->thickness) / static_cast<float>(segments)));
    if (roadFillLR) {
        roadFillLR->points.clear();
        // The two lines have different parents, so each point goes through world space to make the
        // fill lie exactly on the road.
        for (Vector2 p : points) roadFillLR->points.push_back(roadFillLR->transform().InverseTransformPoint(roadLR->transform().TransformPoint(p)));
        roadFillLR->resolution = roadLR->resolution;
    }
    if (GameDataManager::I->GameFinished()) SetFillWidth(finishedFillWidth);
    else SetFillToLastLevel();
}

void MapController::SetFillToLastLevel()
{
    int last = 0;
    for (size_t i = 0; i < checkpointUIObjects.size(); ++i) {
        // There is no early exit, so the highest unlocked index wins; with none unlocked the fill
        // stops at checkpoint 0.
        if (checkpointUIObjects[i]->isUnlocked()) last = static_cast<int>(i);
    }
    SetFillWidth(FillWidthAt(last));
}

float MapController::FillWidthAt(int checkpointIdx) const
{
    if (!leftSidePoint || checkpointIdx < 0 || checkpointIdx >= static_cast<int>(checkpointUIObjects.size())) return 0.0f;
    const Transform& checkpoint = checkpointUIObjects[static_cast<size_t>(checkpointIdx)]->transform();
    // The checkpoint's x in the space of leftSidePoint is its distance from the road's left end,
    // which is the width the fill needs to reach it.
    return leftSidePoint->InverseTransformPoint(Vector2(checkpoint.position())).x;
}

float MapController::FillWidth() const { return roadFill ? roadFill->sizeDelta.x : 0.0f; }

void MapController::SetFillWidth(float width)
{
    if (roadFill) roadFill->sizeDelta.x = width;
}

void MapController::SetScrollRectPosition()
{
    if (!mapCardsScrollRect || !mapCardsScrollRect->content || mapCardUIObjects.empty() || !mapCardUIObjects[0]) return;
    const float cardWidth = mapCardUIObjects[0]->gameObject().rectTransform()->rect().width;
    // Uses the car id as the card's place in the strip, since picking a checkpoint sets the car to
    // level - 1.
    mapCardsScrollRect->content->anchoredPosition.x = StripOffset(cardWidth, GameDataManager::I->CarID());
}

void MapController::DisableLayouts()
{
    if (cardListCSF) cardListCSF->SetEnabled(false);
    if (cardListHLG) cardListHLG->SetEnabled(false);
    for (MapCardUIObject* card : mapCardUIObjects) {
        if (card) card->DisableLayouts();
    }
}

void MapController::SetTopCardOrder()
{
    for (MapCardUIObject* card : mapCardUIObjects) {
        if (card) card->SetTopPartOrder();
    }
}

void MapController::ShowMap(bool show)
{
    AnimateCurrentPositionGlow(show);
    if (map) map->SetActive(show);
    if (show) UpdateMapTutorial();
}

bool MapController::IsShown() const { return map && map->activeSelf(); }

void MapController::AnimateCurrentPositionGlow(bool animate)
{
    if (!actualCheckpointGlowImg) return;
    UIImage& glow = *actualCheckpointGlowImg;
    // The pulse loops without end, so the old one must go before a new one starts or the rest
    // values are set; otherwise it would go on overwriting them.
    WTween::Kill(TweenTag(glow));
    if (!animate) {
        glow.color.a = glowRestAlpha;
        glow.transform().localScale = {glowRestScale, glowRestScale, glowRestScale};
        return;
    }
    Sequence pulse = WTween::MakeSequence();
    pulse.Append(WTween::Scale(glow.transform(), glowPulseScale, 0.5f));
    pulse.Join(WTween::Fade(glow, glowPulseAlpha, 0.5f));
    // Yoyo plays each half-second step forwards and then backwards, so a full pulse takes one
    // second.
    pulse.SetLoops(-1, LoopType::Yoyo);
    pulse.SetTarget(TweenTag(glow));
}

void MapController::SetActualCheckpointMarkerPosition(int checkpointIdx)
{
    if (actualCheckpointMarker) actualCheckpointMarker->anchoredPosition = CheckpointPosition(checkpointIdx);
}

void MapController::MoveCircle(Vector2 position, float delay, std::function<void()> onComplete)
{
    if (!actualCheckpointMarker) {
        // The callers chain their next step on this callback, so it must run even without a marker
        // or the animation would not end.
        if (onComplete) onComplete();
        return;
    }
    WTween::AnchorPos(*actualCheckpointMarker, position, markerMoveSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .SetTarget(TweenTag(*this))
        .OnComplete([done = std::move(onComplete)] {
            if (MenuMusicController::I) MenuMusicController::I->PlayMapCheckpointSound();
            if (done) done();
        });
}

// position and id must describe the same checkpoint: id sets how far the road fills, position
// where the marker goes afterwards. With a delay of 0.3 the steps add up to 0.3 + 1.0 + 0.1 + 0.5,
// or 1.9 seconds.
void MapController::AnimatePositionMarker(Vector2 position, int id, float delay, std::function<void()> onComplete)
{
    if (!roadFill) {
        MoveCircle(position, 0.1f, std::move(onComplete));
        return;
    }
    WTween::Float(FillWidth(), FillWidthAt(id), fillGrowSeconds, [this](float width) { SetFillWidth(width); })
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .SetTarget(TweenTag(*this))
        .OnComplete([this, position, done = std::move(onComplete)]() mutable { MoveCircle(position, 0.1f, std::move(done)); });
}

void MapController::SetGarageButtonInteractable(bool interactable)
{
    if (mapGarageBtn) mapGarageBtn->interactable = interactable;
}

void MapController::ShowGarageButton(bool shown)
{
    if (mapGarageBtn) mapGarageBtn->gameObject().SetActive(shown);
}

// Makes the map look as it did before the section was won, so AnimateMap has something to play. On
// reaching level 2, section 1, the current index is 3: button 3 gets its lock, and marker and fill
// go back to checkpoint 2.
void MapController::SetMapBeforeAnimation()
{
    const GameDataManager& progress = *GameDataManager::I;
    if (progress.GameFinished()) return;
    const int current = CurrentCheckpointIndex();
    SetActualCheckpointMarkerPosition(PreviousCheckpointIndex());
    if (current < static_cast<int>(checkpointUIObjects.size())) checkpointUIObjects[static_cast<size_t>(current)]->SetLockImg();
    SetFillWidth(FillWidthAt(PreviousCheckpointIndex()));
    // Only the first section of a level brings a new car, so only then are the car locked and the
    // garage button hidden until RevealCar.
    if (progress.SectionID() != 1) return;
    if (CarUIObject* car = GetMapCarUIObject(progress.LevelID() - 1)) car->LockCar();
    ShowGarageButton(false);
}

void MapController::AnimateMap(float delay)
{
    SetGarageButtonInteractable(false);
    const int current = CurrentCheckpointIndex();
    if (!GameController::isLevelUp) return;
    // Used up here, so that opening the map again does not replay the unlock.
    GameController::isLevelUp = false;
    isUnlockAnimationPlaying = true;
    // A finished game has no next checkpoint to unlock, and the size check protects the list
    // access below.
    if (GameDataManager::I->GameFinished() || current >= static_cast<int>(checkpointUIObjects.size())) {
        EndAnimation();
        return;
    }
    checkpointUIObjects[static_cast<size_t>(current)]->UnlockAnimation(delay, [this, current] {
        AnimatePositionMarker(CheckpointPosition(current), current, 0.3f, [this] {
            // The first section of a level goes on to the car, whose reveal ends the animation
            // itself; other sections end here. One of the two must happen, or checkpoint taps stay
            // blocked.
            if (GameDataManager::I->SectionID() == 1) WTween::DelayedCall(carRevealDelay, [this] { RevealCar(); }).SetTarget(TweenTag(*this));
            else EndAnimation();
        });
    });
}

void MapController::EndAnimation()
{
    SetGarageButtonInteractable(true);
    isUnlockAnimationPlaying = false;
}

// A newly reached level's car: its lock flies off, and the first time the garage drops it in.
void MapController::RevealCar()
{
    SetGarageButtonInteractable(false);
    GameDataManager& progress = *GameDataManager::I;
    const int car = progress.CarID();
    if (car > 0 && MenuController::I) {
        const std::string key = "DroppedCar" + std::to_string(car);
        // The drop is requested first and withdrawn with -1 if the preferences say this car has
        // already dropped. Car 0 is skipped by the check above.
        MenuController::I->SetDropCar(car);
        if (Prefs::Current().GetBool(key)) MenuController::I->SetDropCar(-1);
        else Prefs::Current().SetBool(key, true);
    }
    auto done = [this] {
        // While the tutorial runs the button stays hidden; the tutorial shows it once the strip
        // has moved.
        ShowGarageButton(!mapTutorialInProgress);
        EndAnimation();
    };
    CarUIObject* shown = GetMapCarUIObject(progress.LevelID() - 1);
    if (shown) shown->UnlockAnimation(done);
    else done();
}

void MapController::SetMapBeforeNoUnlockAnimation()
{
    const GameDataManager& progress = *GameDataManager::I;
    if (progress.GameFinished()) return;
    Log::Info("GameDataManager.I.LevelID :" + std::to_string(progress.LevelID()));
    Log::Info("GameDataManager.I.SectionID :" + std::to_string(progress.SectionID()));
    Log::Info("map: marker from checkpoint " + std::to_string(PreviousCheckpointIndex()) + " to " + std::to_string(CurrentCheckpointIndex()));
    SetActualCheckpointMarkerPosition(PreviousCheckpointIndex());
    // No section was won, so the fill goes straight to the last unlocked checkpoint and only the
    // marker is left to move.
    SetFillToLastLevel();
}

void MapController::AnimateMapWithoutUnlockingNewSection(float)
{
    SetGarageButtonInteractable(false);
    isUnlockAnimationPlaying = true;
    if (GameDataManager::I->GameFinished()) {
        EndAnimation();
        return;
    }
    // The marker leaves after 0.3 seconds and travels for 0.5, so taps are accepted again after
    // about 0.8.
    MoveCircle(CheckpointPosition(CurrentCheckpointIndex()), 0.3f, [this] { EndAnimation(); });
}

void MapController::UpdateMapTutorial()
{
    // The stored value stops the tutorial in later runs, and the flag stops a second coroutine
    // when the map is reopened before this one ends.
    if (Prefs::Current().GetInt(tutorialKey) == 1 || mapTutorialInProgress) return;
    mapTutorialInProgress = true;
    mapTutorialStarted = true;
    Log::Info("Starting map onboarding");
    StartCoroutine(MapTutorial());
}

// Ends only when the player has moved the strip, never by time.
Routine MapController::MapTutorial()
{
    if (mapTutorialHand) {
        // -1 means the hand's place has not been read yet. The first start stores it and later
        // starts return the hand to it.
        if (mapTutorialHandX == -1.0f) mapTutorialHandX = mapTutorialHand->anchoredPosition.x;
        mapTutorialHand->anchoredPosition.x = mapTutorialHandX;
    }
    if (mapTutorial) {
        WTween::Kill(TweenTag(*mapTutorial));
        mapTutorial->alpha = 1.0f;
        mapTutorial->gameObject().SetActive(true);
    }
    ShowGarageButton(false);
    SetGarageButtonInteractable(false);
    co_await WaitSeconds(1.2f);
    if (mapTutorialAnimation) mapTutorialAnimation->Play();
    // Read before the next wait, so a swipe made during that second already counts as moving the
    // strip.
    const float scrolledFrom = mapCardsScrollRect ? mapCardsScrollRect->horizontalNormalizedPosition() : 0.0f;
    co_await WaitSeconds(1.0f);
    // Any difference at all counts. Without a scroll rect the condition holds at once, so the
    // tutorial cannot hang.
    co_await WaitUntil([this, scrolledFrom] { return !mapCardsScrollRect || mapCardsScrollRect->horizontalNormalizedPosition() != scrolledFrom; });
    ShowGarageButton(true);
    // Stored before the fade, so leaving during the fade does not bring the tutorial back.
    Prefs::Current().SetInt(tutorialKey, 1);
    if (!mapTutorial) {
        SetGarageButtonInteractable(true);
        mapTutorialInProgress = false;
        co_return;
    }
    WTween::FadeGroup(*mapTutorial, 0.0f, 1.0f).OnComplete([this] {
        mapTutorial->gameObject().SetActive(false);
        // An unlock still playing gives the button back itself when it ends.
        SetGarageButtonInteractable(!isUnlockAnimationPlaying);
        mapTutorialInProgress = false;
    });
}

// Redraws the existing map from the current progress without creating checkpoints again: SetUI
// locks or unlocks each button, and SetLineRenderers sets the fill as well as the road.
void MapController::ResetMap()
{
    ShowCards();
    SetLineRenderers();
    for (CheckpointUIObject* checkpoint : checkpointUIObjects) checkpoint->SetUI();
    if (mapCardsScrollRect) mapCardsScrollRect->SetHorizontalNormalizedPosition(0.0f);
    SetActualCheckpointMarkerPosition(CurrentCheckpointIndex());
}

void MapController::SetMapCarUIObject(int cardId)
{
    if (CarUIObject* car = GetMapCarUIObject(cardId)) car->SetUgrades();
}

MapCardUIObject* MapController::GetMapCardUIObject(int carID) const
{
    // Cards are found by position, counting from 0, and an id outside the list gives null, which
    // callers must check.
    return carID >= 0 && carID < static_cast<int>(mapCardUIObjects.size()) ? mapCardUIObjects[static_cast<size_t>(carID)] : nullptr;
}

CarUIObject* MapController::GetMapCarUIObject(int carID) const
{
    MapCardUIObject* card = GetMapCardUIObject(carID);
    return card ? card->carUIObject : nullptr;
}

Vector2 MapController::GetCanvasSize() const
{
    if (!canvas) return {};
    const Rect area = canvas->rect();
    return {area.width, area.height};
}

// The line's height is taken off its position to reach the lower edge: a y of -300 and a height of
// 20 give -320.
float MapController::GetBottomLinePositionY() const { return bottomLine ? bottomLine->anchoredPosition.y - bottomLine->rect().height : 0.0f; }

} // namespace dh
