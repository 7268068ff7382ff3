#include "QuestFixture.h"

#include <map>
#include <set>

#include "platform/log/Log.h"
#include "support/StoreCommits.h"

using namespace dh;
using namespace dh::test;

namespace {

using QT = QuestTypes;
using QG = QuestGeneralTypes;

class QuestManagerTest : public QuestFixture {};

TEST_F(QuestManagerTest, AFreshInstallGetsTheThreeOnboardingQuestsWithNoWaits)
{
    LogCapture log;
    quests->LoadQuests();
    EXPECT_TRUE(log.Contains("Autofilled quest data"));
    EXPECT_EQ(prefs.GetIntArray("QUEST_1"), (std::vector<int>{10, 0}));
    EXPECT_EQ(prefs.GetIntArray("QUEST_2"), (std::vector<int>{11, 0}));
    EXPECT_EQ(prefs.GetIntArray("QUEST_3"), (std::vector<int>{12, 0}));
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(prefs.GetString(QuestManager::NextQuestTimeKey(slot)), "01/01/0001 0:00:00");
        EXPECT_FALSE(quests->IsWaiting(slot));
    }
    EXPECT_EQ(quests->GetCompletedQuestsCount(), 0);
}

TEST_F(QuestManagerTest, TheOneTimeResetRefillsOnceAndLaterStartsKeepTheSlots)
{
    // A store from before the reset marker: its slots are filled again, once.
    Hold(1, 22, 4);
    Hold(2, 23, 1);
    Hold(3, 20, 300);
    quests->LoadQuests();
    EXPECT_EQ(IdIn(3), 12);
    EXPECT_TRUE(prefs.GetBool("hasResetQuestsForTesting"));

    Hold(1, 22, 4);
    Hold(3, 20, 300);
    quests->LoadQuests();
    EXPECT_EQ(prefs.GetIntArray("QUEST_1"), (std::vector<int>{22, 4}));
    EXPECT_EQ(prefs.GetIntArray("QUEST_3"), (std::vector<int>{20, 300}));
}

TEST_F(QuestManagerTest, UnreadableSavedSlotsAreReplacedAtStartUp)
{
    prefs.SetBool("hasResetQuestsForTesting", true);
    Hold(1, 999, 4);                       // no longer in the catalogue
    prefs.SetIntArray("QUEST_2", {23});    // damaged: one number
    Hold(3, 20, 300);
    prefs.SetString("NEXT_QUEST_TIME_3", "yesterday");
    quests->LoadQuests();
    for (int slot = 1; slot <= 3; ++slot) ASSERT_NE(quests->SlotQuest(slot), nullptr) << slot;
    EXPECT_EQ(prefs.GetIntArray("QUEST_3"), (std::vector<int>{20, 300})) << "a valid slot is kept";
    EXPECT_FALSE(quests->IsWaiting(3));
    EXPECT_EQ(ProgressIn(1), 0);
    std::set<QG> families{FamilyIn(1), FamilyIn(2), FamilyIn(3)};
    EXPECT_EQ(families.size(), 3u);
}

TEST_F(QuestManagerTest, AWaitSetFarAheadByABackwardClockIsCutToOneWait)
{
    prefs.SetBool("hasResetQuestsForTesting", true);
    Hold(1, 22);
    Hold(2, 23);
    Hold(3, 20);
    quests->SetNextQuestTime(2, clock.Now().AddDays(30));
    quests->SetNextQuestTime(3, clock.Now().AddHours(2));
    quests->LoadQuests();
    EXPECT_EQ(quests->GetNextQuestTime(2), clock.Now().AddHours(8));
    EXPECT_EQ(quests->GetNextQuestTime(3), clock.Now().AddHours(2));
}

TEST_F(QuestManagerTest, GenerationNeverGivesTwoSlotsOneFamilyNorALockedOrOnboardingQuest)
{
    Hold(1, 22);
    Hold(2, 23);
    Hold(3, 20);
    for (int round = 0; round < 60; ++round) {
        const int slot = 1 + round % 3;
        quests->RefillSlot(slot);
        std::set<QG> families{FamilyIn(1), FamilyIn(2), FamilyIn(3)};
        ASSERT_EQ(families.size(), 3u) << "round " << round;
        ASSERT_EQ(families.count(QG::ONBOARDING), 0u);
        ASSERT_LE(quests->SlotQuest(slot)->minStage, 1) << "only level 1 is unlocked";
    }
}

TEST_F(QuestManagerTest, AReplacedQuestComesFromAnotherFamilyWhileOneIsLeft)
{
    Hold(2, 22);  // ZOMBIES
    Hold(3, 23);  // CRATES
    for (int round = 0; round < 30; ++round) {
        Hold(1, 20);  // DISTANCE
        quests->RefillSlot(1);
        ASSERT_NE(FamilyIn(1), QG::DISTANCE);
    }
    // Only its own family left: the slot gets one of it again.
    Hold(2, 21);  // SPEED
    Hold(3, 25);  // EXTRA
    Hold(1, 20);
    QuestsData narrow = QuestsData::Parse(catalogue, "fixture");
    std::erase_if(narrow.questDataItems, [](const QuestDataItem& item) {
        return item.generalType != QG::DISTANCE && item.generalType != QG::SPEED && item.generalType != QG::EXTRA;
    });
    quests->data = narrow;
    quests->RefillSlot(1);
    EXPECT_EQ(IdIn(1), 20);
}

TEST_F(QuestManagerTest, NoCandidateLeavesTheSlotEmptyWithALogLine)
{
    quests->data.questDataItems.resize(3);  // onboarding only
    Hold(1, 10);
    LogCapture log;
    quests->RefillSlot(1);
    EXPECT_TRUE(log.Contains("Found 0 suitable quests"));
    EXPECT_EQ(quests->SlotQuest(1), nullptr);
    EXPECT_EQ(quests->GetCompletedQuestsCount(), 0);
}

TEST_F(QuestManagerTest, TheFirstListedTypeWithASlotDecidesEvenWhenThatSlotIsFinished)
{
    struct Case {
        const char* what;
        int slot1Id, slot1Progress, slot2Id;
        int expected1, expected2;
    } cases[] = {
        {"finished ZOMBIES_1 blocks ONBOARDING_1", 22, 10, 10, 10, 0},
        {"unfinished ZOMBIES_1 takes it", 22, 3, 10, 4, 0},
        {"no ZOMBIES_1: ONBOARDING_1 advances", 23, 0, 10, 0, 1},
    };
    for (const Case& c : cases) {
        Hold(1, c.slot1Id, c.slot1Progress);
        Hold(2, c.slot2Id, 0);
        Hold(3, 20, 0);
        QuestManager::PotentionallyProgressedInQuest(1, {QT::ZOMBIES_1, QT::ONBOARDING_1});
        EXPECT_EQ(ProgressIn(1), c.expected1) << c.what;
        EXPECT_EQ(ProgressIn(2), c.expected2) << c.what;
    }
}

TEST_F(QuestManagerTest, DistanceOvershootsItsGoalAndSpeedIsNeverLowered)
{
    Hold(1, 20, 900);
    Hold(2, 21, 70);
    QuestManager::PotentionallyProgressedInQuest(400, {QT::DISTANCE, QT::ONBOARDING_3});
    EXPECT_EQ(ProgressIn(1), 1300) << "progress is not clamped to the goal";

    const std::pair<int, int> speeds[] = {{60, 70}, {85, 85}, {140, 140}, {150, 140}};
    for (auto [score, expected] : speeds) {
        QuestManager::PotentionallySetHighscoreInQuest(score, {QT::SPEED});
        EXPECT_EQ(ProgressIn(2), expected) << "score " << score;
    }
}

TEST_F(QuestManagerTest, ReportsDuringTheTutorialOrWithoutAMatchingSlotChangeNothing)
{
    Hold(1, 22);
    Hold(2, 23);
    Hold(3, 20);
    GameDataManager::SetTutorial(true);
    QuestManager::PotentionallyProgressedInQuest(1, {QT::ZOMBIES_1});
    QuestManager::PotentionallySetHighscoreInQuest(50, {QT::DISTANCE});
    GameDataManager::SetTutorial(false);
    QuestManager::PotentionallyProgressedInQuest(1, {QT::BARRELS_1});
    EXPECT_EQ(ProgressIn(1) + ProgressIn(2) + ProgressIn(3), 0);
    EXPECT_EQ(QuestManager::Reports().size(), 3u) << "every report is still recorded";
}

TEST_F(QuestManagerTest, CollectingAt2100WaitsUntil0500AndPaysCoinsAndAPoint)
{
    clock.Set(DateTime(2024, 3, 7, 21, 0, 0));
    BalanceManager::coins = 40;
    Hold(1, 22, 12);
    Hold(2, 23);
    Hold(3, 20);
    EXPECT_EQ(quests->GetCompletedQuestsCount(), 1);
    EXPECT_EQ(test::CommitsOf(prefs, [&] { EXPECT_EQ(quests->CollectQuest(1), 200); }), 1);
    EXPECT_EQ(prefs.GetString("NEXT_QUEST_TIME_1"), "03/08/2024 5:00:00");
    EXPECT_EQ(prefs.GetIntArray("QUEST_1"), (std::vector<int>{22, 0}));
    EXPECT_EQ(BalanceManager::coins, 240);
    EXPECT_EQ(prefs.GetInt("coins"), 240);
    EXPECT_EQ(prefs.GetInt("QUEST_MAIN"), 1);

    // Still counting into the waiting slot, but it is not collectable.
    QuestManager::PotentionallyProgressedInQuest(20, {QT::ZOMBIES_1});
    EXPECT_EQ(ProgressIn(1), 20);
    EXPECT_EQ(quests->GetCompletedQuestsCount(), 0);
    EXPECT_EQ(quests->CollectQuest(1), std::nullopt);
    EXPECT_EQ(BalanceManager::coins, 240);
    EXPECT_EQ(quests->CollectQuest(2), std::nullopt) << "unfinished";

    clock.Set(DateTime(2024, 3, 8, 5, 0, 0));
    EXPECT_FALSE(quests->IsWaiting(1)) << "the wait ends at its time";
}

TEST_F(QuestManagerTest, TheMainQuestPaysFiveGemsAfterThreeThenTenAfterTen)
{
    BalanceManager::gems = 0;
    EXPECT_EQ(quests->MainQuestGoal(), 3);
    quests->SetQUEST_MAIN(2);
    EXPECT_EQ(quests->CollectMainQuest(), std::nullopt);
    quests->SetQUEST_MAIN(4);
    EXPECT_EQ(quests->GetCompletedQuestsCount(), 1);
    EXPECT_EQ(test::CommitsOf(prefs, [&] { EXPECT_EQ(quests->CollectMainQuest(), 5); }), 1);
    EXPECT_EQ(BalanceManager::gems, 5);
    EXPECT_EQ(prefs.GetInt("QUEST_MAIN"), 0) << "points above the goal are dropped";
    EXPECT_TRUE(prefs.GetBool("HAS_COLLECTED_QUEST_MAIN_EVER"));
    EXPECT_EQ(quests->MainQuestGoal(), 10);
    quests->SetQUEST_MAIN(9);
    EXPECT_EQ(quests->CollectMainQuest(), std::nullopt);
    quests->SetQUEST_MAIN(10);
    EXPECT_EQ(quests->CollectMainQuest(), 10);
    EXPECT_EQ(BalanceManager::gems, 15);
}

TEST_F(QuestManagerTest, TitlesShowTheGoalAndIconsFollowTheFamily)
{
    TextManager::QUEST_DISTANCE = "Drive (x)m";
    TextManager::QUEST_ONBOARDING_1 = "(x) zombies, (x) kills";
    quests->LoadQuestTitles();
    EXPECT_EQ(quests->GetTitle(*quests->GetQuestStaticDataByID(20)), "Drive 1000m");
    EXPECT_EQ(quests->GetTitle(*quests->GetQuestStaticDataByID(10)), "5 zombies, 5 kills");
    EXPECT_EQ(quests->GetIcon(QG::ONBOARDING, QT::ONBOARDING_1), "quests/zombies");
    EXPECT_EQ(quests->GetIcon(QG::ONBOARDING, QT::ONBOARDING_2), "quests/crates");
    EXPECT_EQ(quests->GetIcon(QG::SPEED, QT::SPEED), "") << "no icon authored for the family";
}

TEST(QuestsDataTest, BrokenItemsAreSkippedWithTheirIndex)
{
    LogCapture log;
    QuestsData data = QuestsData::Parse(R"({"questDataItems": [
        {"ID": 1, "type": "SPEED", "generalType": "SPEED", "goalQuantity": 10, "reward": 200, "minStage": 1},
        {"ID": 2, "type": "JUMP", "generalType": "SPEED", "goalQuantity": 10, "reward": 200, "minStage": 1},
        {"ID": 3, "type": "SPEED", "generalType": "SPEED", "goalQuantity": 0, "reward": 200, "minStage": 1},
        {"ID": 4, "type": "SPEED", "generalType": "SPEED", "reward": 200, "minStage": 1}]})", "test.json");
    ASSERT_EQ(data.questDataItems.size(), 1u);
    EXPECT_TRUE(log.Contains("questDataItems[1]"));
    EXPECT_TRUE(log.Contains("questDataItems[2]"));
    EXPECT_TRUE(log.Contains("questDataItems[3]"));
    EXPECT_TRUE(QuestsData::Parse("not json", "x").questDataItems.empty());
}

TEST(QuestsDataTest, TheAuthoredCatalogueAlwaysHasACandidateAndEveryTier)
{
    const QuestsData data = QuestsData::Load();
    std::set<int> ids;
    std::set<QG> stageOneFamilies;
    std::map<QG, std::set<int>> rewards;
    for (const QuestDataItem& item : data.questDataItems) {
        EXPECT_TRUE(ids.insert(item.ID).second) << "ID " << item.ID << " twice";
        if (item.generalType == QG::ONBOARDING) continue;
        if (item.minStage == 1) stageOneFamilies.insert(item.generalType);
        rewards[item.generalType].insert(item.reward);
        const int stage = item.reward == 200 ? 1 : item.reward == 500 ? 3 : item.reward == 1000 ? 6 : item.reward == 1500 ? 9 : -1;
        EXPECT_EQ(item.minStage, stage) << "ID " << item.ID;
    }
    for (QT type : {QT::ONBOARDING_1, QT::ONBOARDING_2, QT::ONBOARDING_3}) EXPECT_NE(data.GetFirstQuestOfType(type), nullptr);
    // Two other slots can take two families away; a third must be left at level 1.
    EXPECT_GE(stageOneFamilies.size(), 3u);
    for (int family = 0; family < 6; ++family)
        EXPECT_EQ(rewards[static_cast<QG>(family)], (std::set<int>{200, 500, 1000, 1500})) << "family " << family;
    EXPECT_EQ(data.questDataIcons.size(), 6u);
}

} // namespace
