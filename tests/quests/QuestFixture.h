#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/CoreFixture.h"
#include "localization/TextManager.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/ManualClock.h"
#include "quests/QuestManager.h"

namespace dh::test {

// A player past the tutorial with a small catalogue whose families and stages are known,
// a clock that moves only when told.
class QuestFixture : public CoreFixture {
protected:
    static constexpr const char* catalogue = R"({
      "questDataItems": [
        {"ID": 10, "type": "ONBOARDING_1", "generalType": "ONBOARDING", "goalQuantity": 5, "reward": 150, "minStage": 1},
        {"ID": 11, "type": "ONBOARDING_2", "generalType": "ONBOARDING", "goalQuantity": 3, "reward": 150, "minStage": 1},
        {"ID": 12, "type": "ONBOARDING_3", "generalType": "ONBOARDING", "goalQuantity": 400, "reward": 150, "minStage": 1},
        {"ID": 20, "type": "DISTANCE", "generalType": "DISTANCE", "goalQuantity": 1000, "reward": 200, "minStage": 1},
        {"ID": 21, "type": "SPEED", "generalType": "SPEED", "goalQuantity": 100, "reward": 200, "minStage": 1},
        {"ID": 22, "type": "ZOMBIES_1", "generalType": "ZOMBIES", "goalQuantity": 10, "reward": 200, "minStage": 1},
        {"ID": 23, "type": "CRATES", "generalType": "CRATES", "goalQuantity": 8, "reward": 200, "minStage": 1},
        {"ID": 24, "type": "ZOMBIES_2", "generalType": "ZOMBIES", "goalQuantity": 5, "reward": 500, "minStage": 3},
        {"ID": 25, "type": "EXTRA_1", "generalType": "EXTRA", "goalQuantity": 1, "reward": 200, "minStage": 1},
        {"ID": 26, "type": "BARRELS_1", "generalType": "BARRELS", "goalQuantity": 10, "reward": 1500, "minStage": 9}
      ],
      "questDataIcons": [{"generalType": "ZOMBIES", "icon": "quests/zombies"}, {"generalType": "CRATES", "icon": "quests/crates"}]
    })";

    void SetUp() override
    {
        CoreFixture::SetUp();
        Clock::SetCurrent(&clock);
        LeaveTutorial();
        Random::InitState(7);
        GameObject& object = GameObject::Create("Persistent");
        object.AddComponent<GameDataManager>(AuthoredTable());
        quests = &object.AddComponent<QuestManager>(QuestsData::Parse(catalogue, "fixture"));
    }
    void TearDown() override
    {
        Clock::SetCurrent(nullptr);
        CoreFixture::TearDown();
    }

    void Hold(int slot, int id, int progress = 0) { quests->SetQuestSavedData(slot, {id, progress}); }
    int IdIn(int slot) const { return (*quests->GetQuestSavedData(slot))[QuestManager::QuestDataMember_ID]; }
    int ProgressIn(int slot) const { return quests->SlotProgress(slot); }
    QuestGeneralTypes FamilyIn(int slot) const { return quests->SlotQuest(slot)->generalType; }

    ManualClock clock{DateTime(2024, 3, 7, 12, 0, 0)};
    QuestManager* quests = nullptr;
};

} // namespace dh::test
