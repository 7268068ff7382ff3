#pragma once
#include <string>
#include <vector>

#include "map/CheckpointUIObject.h"
#include "map/ChestsUIController.h"
#include "map/MapController.h"
#include "menu/MenuFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "run/obstacles/ChestsManager.h"

namespace dh::test {

// The real menu scene, opened on a saved progress, with the map's parts at hand.
class MapFixture : public MenuFixture {
protected:
    // A player standing on level, section (every section before it unlocked), car level - 1.
    void StandOn(int level, int section)
    {
        prefs.SetInt("actualStageId", level);
        prefs.SetInt("actualSectionId", section);
        prefs.SetInt("actualCarIndex", level - 1);
        std::vector<bool> cars(12, false);
        for (int car = 0; car < level && car < 12; ++car) cars[static_cast<size_t>(car)] = true;
        prefs.SetBoolArray("unlockedCars", cars);
    }
    // Every level done, and every car known (a car without saved levels is new from an update).
    void FinishedGame()
    {
        prefs.SetBool("isGameFinished", true);
        for (int car = 0; car < 12; ++car) prefs.SetIntArray(GameDataManager::CarKey(car), std::vector<int>(8, 0));
    }
    void SkipOnboarding() { prefs.SetInt(MapController::tutorialKey, 1); }

    MapController& Map() { return *MapController::I; }
    CheckpointUIObject& Checkpoint(int level, int section)
    {
        return *Map().checkpointUIObjects.at(static_cast<size_t>(CheckpointUIObject::Index(level, section)));
    }
    bool GarageButtonUsable() { return Map().mapGarageBtn->gameObject().activeInHierarchy() && Map().mapGarageBtn->interactable; }
    float StripX() { return Map().mapCardsScrollRect->content->anchoredPosition.x; }
    void SwipeCards(float dx)
    {
        ASSERT_TRUE(Input::Swipe("Map/Cards", {dx, 0.0f}));
        runner.StepSeconds(0.5f);
    }
};

} // namespace dh::test
