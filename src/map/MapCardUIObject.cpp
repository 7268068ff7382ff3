/*
 * Runs one level's card, mostly during the map's set-up. The order of calls matters: the layouts
 * must have placed the card before they are switched off, and the top part changes its sibling
 * order after that. AddChestTexts creates the section counters that SetLevelChestText later writes
 * to.
 */
#include "map/MapCardUIObject.h"

#include "map/MapChestPanel.h"
#include "menu/CarUIObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace dh {

DH_REGISTER_COMPONENT(MapCardUIObject);

void MapCardUIObject::ReadProperties(PropertyReader& reader)
{
    reader.Read("levelID", levelID);
    reader.Read("carId", carId);
    reader.Ref("carUIObject", carUIObject);
    reader.RefList("checkpointMarkers", checkpointMarkers);
    reader.Ref("lockedCardImg", lockedCardImg);
    reader.Ref("topPartRT", topPartRT);
    reader.Ref("background", background);
    reader.Ref("mapChestPanel", mapChestPanel);
}

void MapCardUIObject::Set()
{
    if (carUIObject) carUIObject->Set();
}

// The later levels' art is drawn wider: its left and right edges reach past the stretched
// area's by the same amount (offsets -100 and +100).
void MapCardUIObject::SetBackground()
{
    if (!background) return;
    const float left = -wideBackgroundOffset, right = wideBackgroundOffset;
    // With offsets -100 and 100 the width grows by 200. The position is then the left offset plus
    // the pivot's share: a pivot of 0.5 gives 0 and a pivot of 0 gives -100, so both edges land in
    // the same place.
    background->sizeDelta.x = right - left;
    background->anchoredPosition.x = left + background->sizeDelta.x * background->pivot.x;
}

void MapCardUIObject::DisableLayouts()
{
    // From here the card keeps the place and size it was given, and a change of sibling order no
    // longer moves its parts.
    if (auto* element = gameObject().GetComponent<LayoutElement>()) element->SetEnabled(false);
    if (auto* group = gameObject().GetComponent<VerticalLayoutGroup>()) group->SetEnabled(false);
}

void MapCardUIObject::HideCheckpointMarkers()
{
    for (RectTransform* marker : checkpointMarkers) {
        if (marker) marker->gameObject().SetActive(false);
    }
}

void MapCardUIObject::SetTopPartOrder()
{
    // Moves the part one place later, so it draws over the sibling it passes. Each call moves it
    // again, so set-up calls this once.
    if (topPartRT) topPartRT->gameObject().SetSiblingIndex(topPartRT->gameObject().GetSiblingIndex() + 1);
}

// Each counter is placed under its marker, then handed to the marker's parent so that it
// stays when the markers are hidden.
void MapCardUIObject::AddChestTexts(const GameObject& chestTextTemplate)
{
    // Three entries even when markers are missing, so that index 0 to 2 keeps meaning section 1 to
    // 3.
    chestTexts.assign(3, nullptr);
    for (size_t i = 0; i < chestTexts.size() && i < checkpointMarkers.size(); ++i) {
        RectTransform* marker = checkpointMarkers[i];
        if (!marker) continue;
        GameObject& made = GameObject::Instantiate(chestTextTemplate, &marker->gameObject());
        made.SetActive(true);
        made.name = "ChestText_" + std::to_string(levelID) + "_" + std::to_string(i + 1);
        if (RectTransform* rt = made.rectTransform()) rt->anchoredPosition = {0.0f, chestTextDrop};
        chestTexts[i] = made.GetComponent<Text>();
        // The final argument keeps the counter where it stands on screen while its parent changes.
        made.SetParent(marker->gameObject().parent(), true);
    }
}

void MapCardUIObject::SetLevelChestText(int sectionIndex, const std::string& text)
{
    // Before AddChestTexts has run the list is empty, so an early call does nothing.
    if (sectionIndex < 0 || sectionIndex >= static_cast<int>(chestTexts.size()) || !chestTexts[static_cast<size_t>(sectionIndex)]) return;
    chestTexts[static_cast<size_t>(sectionIndex)]->text = text;
}

} // namespace dh
