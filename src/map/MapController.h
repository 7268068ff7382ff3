#pragma once
#include <functional>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIEvent.h"

namespace dh {

class Button;
class Camera;
class CanvasGroup;
class CarUIObject;
class CheckpointUIObject;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class KeyframeAnimation;
class MapCardUIObject;
class RectTransform;
class ScrollRect;
class UIImage;
class UIPolyline;

// The map: every level as a card in a horizontal strip, a road through three checkpoints
// per level with the travelled part filled, a marker on the current section, and the
// animations that play when the menu opens on the map after a run. Built once per menu
// scene; the menu shows and hides it.
class MapController : public Component {
public:
    static MapController* I;
    static bool isUnlockAnimationPlaying;
    // Raised once when the map's set-up is finished, then cleared.
    static UIEvent<> OnMapInit;
    static constexpr const char* tutorialKey = "completedMapTutorial";
    static constexpr float finishedFillWidth = 10000.0f;

    Camera* uiCam = nullptr;  // none: the map canvas is an overlay in screen pixels
    GameObject* map = nullptr;
    int itemsVisibleAtOnce = 3;
    UIImage* mapFader = nullptr;
    std::vector<MapCardUIObject*> mapCardUIObjects;  // index = level - 1 = car id
    ScrollRect* mapCardsScrollRect = nullptr;
    HorizontalLayoutGroup* cardListHLG = nullptr;
    ContentSizeFitter* cardListCSF = nullptr;
    Button* mapGarageBtn = nullptr;
    RectTransform* topLine = nullptr;
    RectTransform* bottomLine = nullptr;
    RectTransform* checkpointsParent = nullptr;
    GameObject* checkpointTemplate = nullptr;
    RectTransform* actualCheckpointMarker = nullptr;
    UIImage* actualCheckpointGlowImg = nullptr;
    UIPolyline* roadLR = nullptr;
    RectTransform* roadFill = nullptr;
    UIPolyline* roadFillLR = nullptr;  // the road drawn again inside the fill, which clips it
    CanvasGroup* mapTutorial = nullptr;
    RectTransform* mapTutorialHand = nullptr;
    KeyframeAnimation* mapTutorialAnimation = nullptr;
    float mapTutorialHandX = -1.0f;
    RectTransform* canvas = nullptr;
    std::vector<CheckpointUIObject*> checkpointUIObjects;
    RectTransform* leftSidePoint = nullptr;
    GameObject* chestTextTemplate = nullptr;
    bool mapTutorialInProgress = false;
    bool mapTutorialStarted = false;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void ShowMap(bool show);
    bool IsShown() const;
    void SetMapBeforeAnimation();
    void AnimateMap(float delay);
    void SetMapBeforeNoUnlockAnimation();
    void AnimateMapWithoutUnlockingNewSection(float delay);
    void SetActualCheckpointMarkerPosition(int checkpointIdx);
    void ResetMap();
    void SetMapCarUIObject(int cardId);
    CarUIObject* GetMapCarUIObject(int carID) const;
    MapCardUIObject* GetMapCardUIObject(int carID) const;
    Vector2 GetCanvasSize() const;
    float GetBottomLinePositionY() const;
    void AnimateCurrentPositionGlow(bool animate);
    void SetScrollRectPosition();
    // Where the strip's content goes so that the current car's card is second from the left.
    static float StripOffset(float cardWidth, int carID) { return carID >= 2 ? -(cardWidth * static_cast<float>(carID - 1)) : 0.0f; }
    static int CurrentCheckpointIndex();
    // Road fill width that reaches checkpoint index, measured from leftSidePoint.
    float FillWidthAt(int checkpointIdx) const;
    float FillWidth() const;

    static void Reset();

private:
    Routine FinishSetUp();
    Routine MapTutorial();
    void ShowCards();
    void SetLines();
    void CreateCheckpoints();
    void SetLineRenderers();
    void SetFillToLastLevel();
    void SetFillWidth(float width);
    void DisableLayouts();
    void SetTopCardOrder();
    void UpdateMapTutorial();
    void MoveCircle(Vector2 position, float delay, std::function<void()> onComplete);
    void AnimatePositionMarker(Vector2 position, int id, float delay, std::function<void()> onComplete);
    void RevealCar();
    void EndAnimation();
    void SetGarageButtonInteractable(bool interactable);
    void ShowGarageButton(bool shown);
    Vector2 CheckpointPosition(int checkpointIdx) const;
    int PreviousCheckpointIndex() const;
};

} // namespace dh
