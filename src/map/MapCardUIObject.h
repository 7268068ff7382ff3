#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dh {

class CarUIObject;
class GameObject;
class MapChestPanel;
class RectTransform;
class Text;

// One level's card on the map: the level's art with its three section markers, the
// level's car under its lock, and the chest panel.
class MapCardUIObject : public Component {
public:
    static constexpr float wideBackgroundOffset = 100.0f;
    static constexpr float chestTextDrop = -65.0f;

    int levelID = 1;
    int carId = 0;
    CarUIObject* carUIObject = nullptr;
    std::vector<RectTransform*> checkpointMarkers;  // sections 1 to 3
    GameObject* lockedCardImg = nullptr;
    RectTransform* topPartRT = nullptr;
    RectTransform* background = nullptr;
    std::vector<Text*> chestTexts;  // one per section, made at set-up
    MapChestPanel* mapChestPanel = nullptr;

    void ReadProperties(PropertyReader& reader) override;

    void Set();
    void SetBackground();
    void DisableLayouts();
    void HideCheckpointMarkers();
    void SetTopPartOrder();
    void AddChestTexts(const GameObject& chestTextTemplate);
    void SetLevelChestText(int sectionIndex, const std::string& text);
};

} // namespace dh
