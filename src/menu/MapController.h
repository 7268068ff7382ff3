#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/UIEvent.h"

namespace dh {

class Button;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class MapCardUIObject;
class CarUIObject;
class RectTransform;
class ScrollRect;

// The map: every level as a card with its car in a horizontal strip. Built once per menu
// scene; the menu shows and hides it.
class MapController : public Component {
public:
    static MapController* I;
    static bool isUnlockAnimationPlaying;
    // Raised once when the map's set-up is finished, then cleared.
    static UIEvent<> OnMapInit;

    GameObject* map = nullptr;
    int itemsVisibleAtOnce = 3;
    std::vector<MapCardUIObject*> mapCardUIObjects;  // index = level - 1 = car id
    ScrollRect* mapCardsScrollRect = nullptr;
    HorizontalLayoutGroup* cardListHLG = nullptr;
    ContentSizeFitter* cardListCSF = nullptr;
    Button* mapGarageBtn = nullptr;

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
    void ResetMap();
    void SetMapCarUIObject(int cardId);
    CarUIObject* GetMapCarUIObject(int carID) const;
    MapCardUIObject* GetMapCardUIObject(int carID) const;
    void SetScrollRectPosition();
    // Where the strip's content goes so that the current car's card is second from the left.
    static float StripOffset(float cardWidth, int carID) { return carID >= 2 ? -(cardWidth * static_cast<float>(carID - 1)) : 0.0f; }

    static void Reset();

private:
    Routine FinishSetUp();
    void ShowCards();
    void DisableLayouts();
    void SetGarageButtonInteractable(bool interactable);
};

} // namespace dh
