#include "vehicle/RunFixture.h"

#include "quests/QuestManager.h"

namespace dh {
namespace {

// A real run controller reporting its end to the quest slots.
class QuestRunReportsTest : public test::RunFixture {};

TEST_F(QuestRunReportsTest, ARunEnding1234Point9MetresOutAdds1234ToTheDistanceQuest)
{
    QuestManager& quests = *QuestManager::I;
    const QuestDataItem* distance = quests.data.GetFirstQuestOfType(QuestTypes::DISTANCE);
    const QuestDataItem* speed = quests.data.GetFirstQuestOfType(QuestTypes::SPEED);
    ASSERT_TRUE(distance && speed);
    quests.SetQuestSavedData(1, {distance->ID, 100});
    quests.SetQuestSavedData(2, {speed->ID, speed->goalQuantity - 1});
    LevelController& run = MakeRun(Flat(-50.0f, 1300.0f));
    run.carController->transform().SetPosition({1234.9f, 1.5f, 0.0f});
    run.GameLost();
    EXPECT_EQ(quests.SlotProgress(1), 1334);
    EXPECT_EQ(quests.SlotProgress(2), speed->goalQuantity - 1) << "a run that never drove leaves the best speed";
}

} // namespace
} // namespace dh
