#include "menu/MenuFixture.h"
#include "platform/notify/RecordingNotifications.h"
#include "platform/time/ManualClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "quests/QuestItem.h"
#include "quests/QuestManager.h"
#include "quests/QuestWindow.h"
#include "support/StoreCommits.h"

namespace dh {
namespace {

// The real menu with saved quests of the authored catalogue: ID 0 kills 5 zombies, 1 breaks
// 3 crates, 2 drives 400 m, each paying 150 coins.
class QuestWindowTest : public test::MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        Clock::SetCurrent(&clock);
        Notifications::SetCurrent(&notifications);
        prefs.SetBool("hasResetQuestsForTesting", true);
        Save(1, 0, 0);
        Save(2, 1, 0);
        Save(3, 2, 0);
    }
    void TearDown() override
    {
        MenuFixture::TearDown();
        Notifications::SetCurrent(nullptr);
        Clock::SetCurrent(nullptr);
    }
    void Save(int slot, int id, int progress) { prefs.SetIntArray(QuestManager::QuestKey(slot), {id, progress}); }
    std::vector<int> Saved(int slot) const { return prefs.GetIntArray(QuestManager::QuestKey(slot)); }

    static QuestWindow& Window() { return *QuestWindow::I; }
    static QuestItem& Row(int index) { return *QuestWindow::I->Item(index); }
    static std::string Path(int row, const std::string& element)
    {
        return "WindowCanvas/questWindow/Window/Rows/Quest_" + std::to_string(row) + "/" + element;
    }
    void OpenWindow()
    {
        Tap("questsBtn");
        runner.StepSeconds(0.6f);
        ASSERT_TRUE(Window().windowOpened);
    }
    static bool Active(const GameObject* object) { return object && object->activeSelf(); }
    template <class T> static bool Active(const T* element) { return element && element->gameObject().activeSelf(); }
    static bool Badge(const std::string& text)
    {
        return Active(Window().questsVykricnik) && Window().questsVykricnikText->text == text;
    }

    const LocalNotification* Pending(int slot) const
    {
        const auto* entry = notifications.Find(prefs.GetInt("NewQuestLastNotifID" + std::to_string(slot), -1));
        return entry && entry->channelId == "questNotifChannel" ? &entry->notification : nullptr;
    }

    ManualClock clock{DateTime(2024, 3, 7, 14, 0, 0)};
    RecordingNotifications notifications;
};

TEST_F(QuestWindowTest, TheFirstFinishedQuestIsCollectedThroughTheGuide)
{
    Save(1, 0, 5);
    OpenMenu(100);
    MenuController& menu = Menu();
    EXPECT_TRUE(Active(menu.questBtnOnboardingImpostor));
    EXPECT_FALSE(Active(menu.questsBtn));
    EXPECT_TRUE(Active(menu.questOnboardingFader));
    EXPECT_GT(menu.questOnboardingFader->color.a, 0.6f);
    EXPECT_TRUE(Badge("!"));
    Back();
    runner.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(menu.quitWindow)) << "the back key waits for the guide";

    Tap("questBtnOnboardingImpostor");
    runner.StepSeconds(0.6f);
    ASSERT_TRUE(Window().windowOpened);
    EXPECT_TRUE(Active(menu.questsBtn));
    EXPECT_FALSE(Active(Row(1).darkOverlay));
    for (int row : {0, 2, 3}) EXPECT_TRUE(Active(Row(row).darkOverlay)) << row;
    EXPECT_TRUE(Active(menu.questOnboardingHand));
    EXPECT_TRUE(Row(1).Seen());

    Tap(Path(1, "btn_collect"));
    runner.StepSeconds(1.5f);
    EXPECT_EQ(prefs.GetInt("coins"), 250);
    EXPECT_EQ(Saved(1), (std::vector<int>{0, 0}));
    EXPECT_EQ(prefs.GetString("NEXT_QUEST_TIME_1"), "03/07/2024 22:00:00");
    EXPECT_TRUE(GameDataManager::I->QuestsMenuOnboardingFinished());
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(Active(Row(row).darkOverlay)) << row;
    EXPECT_FALSE(Active(Row(1).btn_collect));
    EXPECT_TRUE(Active(Row(1).btn_getItNow));
    clock.Advance(TimeSpan::FromSeconds(90));
    runner.StepSeconds(1.1f);
    EXPECT_NE(Row(1).nextQuestText->text.find("07 : 58 : 30"), std::string::npos) << Row(1).nextQuestText->text;
    EXPECT_FALSE(Active(Window().questsVykricnik));
}

TEST_F(QuestWindowTest, TheBadgeCountsCollectableQuestsButNotWaitingOnes)
{
    prefs.SetBool("QuestsMenuOnboardingFinished", true);
    Save(1, 0, 5);
    Save(2, 1, 3);
    OpenMenu();
    EXPECT_TRUE(Badge("2"));
    QuestManager::I->SetNextQuestTime(2, clock.Now().AddHours(1));
    Window().UpdateItems();
    EXPECT_TRUE(Badge("!")) << "a waiting slot is not counted even with its progress";
    QuestManager::I->SetNextQuestTime(1, clock.Now().AddHours(1));
    Window().UpdateItems();
    EXPECT_FALSE(Active(Window().questsVykricnik));
}

TEST_F(QuestWindowTest, WhileTheMainQuestIsCollectableSlotsCannotBeCollected)
{
    prefs.SetBool("QuestsMenuOnboardingFinished", true);
    prefs.SetInt("QUEST_MAIN", 3);
    Save(2, 1, 3);
    OpenMenu(0);
    OpenWindow();
    ASSERT_TRUE(Active(Row(2).btn_collect));
    EXPECT_FALSE(Row(2).btn_collect->interactable);
    Tap(Path(2, "btn_collect"));
    runner.StepSeconds(0.5f);
    EXPECT_EQ(prefs.GetInt("coins"), 0);

    Tap(Path(0, "btn_collect"));
    runner.StepSeconds(0.5f);
    EXPECT_EQ(prefs.GetInt("gems"), 5);
    EXPECT_EQ(prefs.GetInt("QUEST_MAIN"), 0);
    EXPECT_TRUE(Row(2).btn_collect->interactable);
    Tap(Path(2, "btn_collect"));
    runner.StepSeconds(0.5f);
    EXPECT_EQ(prefs.GetInt("coins"), 150);
}

TEST_F(QuestWindowTest, AReplaceNeedsFiveGems)
{
    prefs.SetBool("QuestsMenuOnboardingFinished", true);
    prefs.SetInt("gems", 4);
    Save(2, 1, 2);
    OpenMenu();
    OpenWindow();
    Tap(Path(2, "btn_reroll"));
    runner.StepSeconds(0.6f);
    ASSERT_TRUE(Window().rerollWindowOpened);
    EXPECT_EQ(Window().rerollBtnText->text, "5 <sprite=1>");
    Tap("rerollConfirmBtn");
    runner.StepSeconds(0.6f);
    EXPECT_TRUE(Menu().notEnougBalanceWindowVisible);
    EXPECT_FALSE(Window().rerollWindowOpened);
    EXPECT_EQ(Saved(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(prefs.GetInt("gems"), 4);

    Tap("notEnoughBalanceCloseBtn");
    BalanceManager::AddGems(1);
    runner.StepSeconds(0.6f);
    Tap(Path(2, "btn_reroll"));
    runner.StepSeconds(0.6f);
    // The gems and the new quest land together, before the row has slid back.
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("rerollConfirmBtn"); }), 1);
    EXPECT_NE(Saved(2), (std::vector<int>{1, 2}));
    runner.StepSeconds(1.5f);
    EXPECT_EQ(prefs.GetInt("gems"), 0);
    const QuestDataItem* replaced = QuestManager::I->SlotQuest(2);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced->generalType, QuestGeneralTypes::ONBOARDING);
    EXPECT_EQ(Saved(2)[1], 0);
    EXPECT_TRUE(Active(Row(2).titleText));
    EXPECT_FALSE(Row(2).animating);
}

TEST_F(QuestWindowTest, AWaitThatEndedWhileClosedIsRefilledAtOnceAndGetItNowEndsAWait)
{
    prefs.SetBool("QuestsMenuOnboardingFinished", true);
    prefs.SetInt("gems", 25);
    prefs.SetString("NEXT_QUEST_TIME_1", "03/07/2024 9:00:00");
    prefs.SetString("NEXT_QUEST_TIME_3", "03/07/2024 20:00:00");
    OpenMenu();
    EXPECT_EQ(prefs.GetString("NEXT_QUEST_TIME_1"), "01/01/0001 0:00:00");
    ASSERT_NE(QuestManager::I->SlotQuest(1), nullptr);
    EXPECT_NE(QuestManager::I->SlotQuest(1)->ID, 0) << "a new quest";
    EXPECT_FALSE(Row(1).animating);

    OpenWindow();
    EXPECT_TRUE(Active(Row(3).btn_getItNow));
    Tap(Path(3, "btn_getItNow"));
    runner.StepSeconds(0.6f);
    EXPECT_EQ(Window().rerollBtnText->text, "10 <sprite=1>");
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("rerollConfirmBtn"); }), 1);
    EXPECT_EQ(prefs.GetString("NEXT_QUEST_TIME_3"), "01/01/0001 0:00:00");
    runner.StepSeconds(1.5f);
    EXPECT_EQ(prefs.GetInt("gems"), 15);
    EXPECT_EQ(prefs.GetString("NEXT_QUEST_TIME_3"), "01/01/0001 0:00:00");
    EXPECT_NE(QuestManager::I->SlotQuest(3)->ID, 2);
    EXPECT_FALSE(Active(Row(3).btn_getItNow));
    EXPECT_TRUE(Active(Row(3).titleText));
}

TEST_F(QuestWindowTest, ASlotCollectedTwiceCountsDownBothTimes)
{
    prefs.SetBool("QuestsMenuOnboardingFinished", true);
    Save(3, 2, 400);
    OpenMenu(0);
    OpenWindow();
    for (int round = 0; round < 2; ++round) {
        Tap(Path(3, "btn_collect"));
        runner.StepSeconds(2.0f);
        EXPECT_FALSE(Active(Row(3).btn_collect)) << round;
        ASSERT_TRUE(Active(Row(3).nextQuestText)) << round;
        EXPECT_NE(Row(3).nextQuestText->text.find("08 : 00 : 00"), std::string::npos) << Row(3).nextQuestText->text;

        clock.Advance(TimeSpan::FromHours(8));
        runner.StepSeconds(2.5f);
        ASSERT_FALSE(QuestManager::I->IsWaiting(3));
        const QuestDataItem* next = QuestManager::I->SlotQuest(3);
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(Active(Row(3).titleText)) << round;
        Save(3, next->ID, next->goalQuantity);
        Window().UpdateItems();
    }
    EXPECT_EQ(prefs.GetInt("QUEST_MAIN"), 2);
}

TEST_F(QuestWindowTest, EachCollectedSlotKeepsOneNotificationOutOfTheNightAndGetItNowCancelsOnlyItsOwn)
{
    prefs.SetBool("QuestsMenuOnboardingFinished", true);
    prefs.SetInt("gems", 10);
    Save(1, 0, 5);
    Save(2, 1, 3);
    Save(3, 2, 400);
    OpenMenu();
    OpenWindow();
    Tap(Path(1, "btn_collect"));    // 14:00: the wait ends at 22:00, before the night
    runner.StepSeconds(0.5f);
    clock.Set(DateTime(2024, 3, 7, 16, 0, 0));
    Tap(Path(2, "btn_collect"));    // 16:00: midnight is pushed to 10:00
    runner.StepSeconds(0.5f);
    Tap(Path(3, "btn_collect"));
    runner.StepSeconds(0.5f);
    ASSERT_TRUE(Pending(1) && Pending(2) && Pending(3));
    EXPECT_EQ(Pending(1)->fireTime, DateTime(2024, 3, 7, 22, 0, 0));
    EXPECT_EQ(Pending(2)->fireTime, DateTime(2024, 3, 8, 10, 0, 0));
    EXPECT_EQ(Pending(1)->title, TextManager::NOTIF_QUEST_4_TITLE);
    EXPECT_EQ(Pending(3)->title, TextManager::NOTIF_QUEST_6_TITLE);
    EXPECT_EQ(notifications.PendingOn("questNotifChannel").size(), 3u);

    Tap(Path(2, "btn_getItNow"));
    runner.StepSeconds(0.6f);
    Tap("rerollConfirmBtn");
    runner.StepSeconds(1.5f);
    EXPECT_EQ(Pending(2), nullptr);
    EXPECT_TRUE(Pending(1) && Pending(3));
    EXPECT_EQ(notifications.PendingOn("questNotifChannel").size(), 2u);

    // Collecting slot 1 again replaces its notification rather than adding one.
    clock.Set(DateTime(2024, 3, 7, 22, 0, 1));
    runner.StepSeconds(2.5f);
    Save(1, QuestManager::I->SlotQuest(1)->ID, QuestManager::I->SlotQuest(1)->goalQuantity);
    Tap(Path(0, "btn_collect"));    // three points: the main quest first
    runner.StepSeconds(0.5f);
    Tap(Path(1, "btn_collect"));
    runner.StepSeconds(0.5f);
    EXPECT_EQ(notifications.PendingOn("questNotifChannel").size(), 2u);
    EXPECT_EQ(Pending(1)->fireTime, DateTime(2024, 3, 8, 10, 0, 1));
}

} // namespace
} // namespace dh
