/*
 * Checks when notifications are due, which one replaces which, and what a game start does with
 * them. Some tests call the planner directly; others use StartGame, whose first frame schedules
 * the reminder and handles an opened notification. IDs saved in prefs link the calls: replacing
 * and cancelling go through the ID kept under a key, and the tests use the same IDs to find the
 * recorded entries. Whatever a start should see has to be set before StartGame.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "fuel/FuelFixture.h"
#include "fuel/NotificationPlanner.h"
#include "fuel/NotificationsObject.h"
#include "localization/TextManager.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/notify/RecordingNotifications.h"
#include "platform/time/ManualClock.h"
#include "shop/StoreController.h"

namespace dh::test {
namespace {

using Planner = NotificationPlanner;

// Only the hour is replaced; minutes and seconds stay. 23:40:15 with morning 10 becomes 10:40:15
// on the next day, while 9:59:59 becomes 10:59:59 on the same day. An hour equal to the morning
// hour is already outside the night, as 7:00 with 7 shows, and 22:00 stays too.
TEST(NotificationPlanner, NightShiftKeepsNotificationsOutOfTheNight)
{
    struct Case {
        DateTime fire;
        int morning;
        DateTime shown;
    };
    const Case cases[] = {
        {DateTime(2027, 1, 2, 22, 0, 0), 10, DateTime(2027, 1, 2, 22, 0, 0)},     // a quest collected at 14:00
        {DateTime(2027, 1, 3, 0, 0, 0), 10, DateTime(2027, 1, 3, 10, 0, 0)},      // one collected at 16:00
        {DateTime(2027, 1, 2, 23, 40, 15), 10, DateTime(2027, 1, 3, 10, 40, 15)},
        {DateTime(2027, 1, 2, 23, 40, 15), 7, DateTime(2027, 1, 3, 7, 40, 15)},
        {DateTime(2027, 1, 3, 23, 30, 0), 7, DateTime(2027, 1, 4, 7, 30, 0)},     // the bonus collected at 23:30 the day before
        {DateTime(2027, 1, 3, 9, 59, 59), 10, DateTime(2027, 1, 3, 10, 59, 59)},
        {DateTime(2027, 1, 3, 7, 0, 0), 7, DateTime(2027, 1, 3, 7, 0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(Planner::NightShift(c.fire, c.morning), c.shown) << c.fire.ToString();
}

// Runs the persistent objects on the core fixture, without opening a menu.
class Notify : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        HeadlessRunner::ResetRuntime();
        Clock::SetCurrent(&clock);
        Notifications::SetCurrent(&notifications);
        TextManager::EnsureLanguage();
    }
    void TearDown() override
    {
        // Runtime objects go first, while the clock and the recorder are still installed; the base
        // fixture was set up first and goes last.
        HeadlessRunner::ResetRuntime();
        Notifications::SetCurrent(nullptr);
        Clock::SetCurrent(nullptr);
        CoreFixture::TearDown();
    }
    // The game opening: the persistent objects start on the first frame.
    void StartGame()
    {
        LeaveTutorial();
        GameController::CreatePersistentObjects();
        runner.Step();
    }
    const RecordingNotifications::Entry* Retention() const
    {
        return notifications.Find(prefs.GetInt(NotificationsObject::retentionIdKey, -1));
    }

    ManualClock clock{DateTime(2027, 1, 2, 10, 20, 30)};
    RecordingNotifications notifications;
    HeadlessRunner runner;
};

TEST_F(Notify, TextsRotateThroughThreeAndReplacingCancelsThePreviousOne)
{
    std::vector<int> indexes;
    for (int i = 0; i < 4; ++i) indexes.push_back(Planner::NextTextIndex("QuestNotifTextIndex"));
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 0}));
    prefs.SetInt("QuestNotifTextIndex", 9);  // a damaged value starts the cycle again
    EXPECT_EQ(Planner::NextTextIndex("QuestNotifTextIndex"), 0);

    // Three keys on one channel hold three separate notifications. A second Replace under key 2
    // swaps only that one, so three stay pending, and cancelling it leaves two.
    for (int slot = 1; slot <= 3; ++slot) {
        Planner::Replace("NewQuestLastNotifID" + std::to_string(slot), Planner::Kind::Quest, Planner::Make("t", "x", clock.Now()));
    }
    Planner::Replace("NewQuestLastNotifID2", Planner::Kind::Quest, Planner::Make("t", "x", clock.Now()));
    EXPECT_EQ(notifications.PendingOn("questNotifChannel").size(), 3u);
    Planner::CancelSaved("NewQuestLastNotifID2");
    EXPECT_EQ(notifications.PendingOn("questNotifChannel").size(), 2u);
    Planner::CancelSaved("NeverSavedID");  // -1: nothing happens

    const RecordingNotifications::Entry* any = notifications.Find(prefs.GetInt("NewQuestLastNotifID1"));
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->notification.smallIcon, "icon_0");
    EXPECT_EQ(any->notification.largeIcon, "icon_1");
    const NotificationChannel quest = notifications.Channels().at("questNotifChannel");
    EXPECT_EQ(quest.name, "Quest Channel");
    EXPECT_EQ(quest.importance, 4);
    EXPECT_FALSE(quest.enableVibration);
}

// Six days on with the hour set to 13, keeping minutes and seconds: 10:20:30 gives 13:20:30 on the
// 8th. 15:05 is past that hour and moves one day further, to the 9th; 13:59 still falls within it
// and stays on the 8th.
TEST_F(Notify, RetentionFiresAtOneOClockAfterSixDays)
{
    EXPECT_EQ(NotificationsObject::RetentionTime(DateTime(2027, 1, 2, 10, 20, 30)), DateTime(2027, 1, 8, 13, 20, 30));
    EXPECT_EQ(NotificationsObject::RetentionTime(DateTime(2027, 1, 2, 15, 5, 0)), DateTime(2027, 1, 9, 13, 5, 0));
    EXPECT_EQ(NotificationsObject::RetentionTime(DateTime(2027, 1, 2, 13, 59, 0)), DateTime(2027, 1, 8, 13, 59, 0));
}

TEST_F(Notify, EveryStartReplacesTheReminderUnlessTheGameIsFinished)
{
    StartGame();
    const RecordingNotifications::Entry* first = Retention();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->channelId, "retentionNotifChannel");
    EXPECT_EQ(first->notification.title, "");
    EXPECT_EQ(first->notification.text, TextManager::NOTIF_RETENTION);
    EXPECT_EQ(first->notification.fireTime, DateTime(2027, 1, 8, 13, 20, 30));
    NotificationsObject::ScheduleNewRetentionNotification();
    EXPECT_EQ(notifications.PendingOn("retentionNotifChannel").size(), 1u);

    // The second half starts from nothing: live objects, shared state, recorded notifications and
    // prefs are all cleared, so a reminder left from the first half can't disturb the check.
    HeadlessRunner::ResetRuntime();
    GameController::ResetSharedState();
    // Assigned in place, so the pointer given to SetCurrent still refers to this recorder.
    notifications = RecordingNotifications();
    prefs.DeleteAll();
    prefs.SetBool("isGameFinished", true);
    // Every car saved, or the start would hand a finished player a car from an update.
    for (int car = 0; car < 12; ++car) prefs.SetIntArray(GameDataManager::CarKey(car), std::vector<int>(8, 0));
    StartGame();
    // Without this, an empty list could just mean that no reminder was due for some other reason.
    ASSERT_TRUE(GameDataManager::I->GameFinished());
    EXPECT_TRUE(notifications.PendingOn("retentionNotifChannel").empty());
}

TEST_F(Notify, OpeningFromTheFuelNotificationFillsTheTankAndTheTrayIsCleared)
{
    // Tank level 1 holds 150, so the fill has to follow the upgraded capacity and not stop at 100.
    prefs.SetInt("TankLevel", 1);
    prefs.SetInt("CurrentFuel", 40);
    // Due at once, so ShowDue can put it in the tray before the game starts.
    const int shown = notifications.Schedule(Planner::Make("a", "b", clock.Now()), "questNotifChannel");
    notifications.ShowDue(clock.Now());
    notifications.SetOpened(OpenedNotification{7, "fuel"});
    StartGame();
    EXPECT_EQ(prefs.GetInt("CurrentFuel"), 150);
    EXPECT_EQ(notifications.Find(shown), nullptr) << "shown notifications are removed at the start";

    // One arriving while the game runs clears the tray too.
    const int later = notifications.Schedule(Planner::Make("a", "b", clock.Now() + TimeSpan::FromMinutes(1)), "questNotifChannel");
    // Counted after the start, which has already cleared the tray, so only the clearing caused by
    // the new arrival is measured.
    const int calls = notifications.CancelAllDisplayedCalls();
    clock.Advance(TimeSpan::FromMinutes(2));
    notifications.ShowDue(clock.Now());
    EXPECT_EQ(notifications.CancelAllDisplayedCalls(), calls + 1);
    EXPECT_EQ(notifications.Find(later), nullptr);
}

TEST_F(Notify, OpeningFromAnyOtherNotificationLeavesTheTank)
{
    // Being opened from a notification must not be enough by itself to fill the tank.
    prefs.SetInt("CurrentFuel", 40);
    notifications.SetOpened(OpenedNotification{3, ""});
    StartGame();
    EXPECT_EQ(prefs.GetInt("CurrentFuel"), 40);
}

using DailyBonusReminder = FuelFixture;

TEST_F(DailyBonusReminder, ABonusCollectedLateAtNightIsRemindedAtHalfPastSevenTwoDaysOn)
{
    OpenMenuWith(100);
    // A day after 23:30 on the 2nd is 23:30 on the 3rd, inside the night; the morning hour 7 moves
    // it to 7:30 on the 4th.
    clock.Set(DateTime(2027, 1, 2, 23, 30, 0));
    StoreController::I->SetDailyBonusNotification();
    StoreController::I->SetDailyBonusNotification();
    const std::vector<int> pending = notifications.PendingOn("rewardNotifChannel");
    ASSERT_EQ(pending.size(), 1u) << "the second collection replaced the first reminder";
    const RecordingNotifications::Entry& reminder = *notifications.Find(pending.front());
    EXPECT_EQ(pending.front(), prefs.GetInt("DailyBonusLastNotifID"));
    EXPECT_EQ(reminder.notification.fireTime, DateTime(2027, 1, 4, 7, 30, 0));
    EXPECT_EQ(reminder.notification.title, TextManager::NOTIF_DAILY_BONUS_2);
    EXPECT_EQ(reminder.notification.text, TextManager::dontMissTheChanceText);
    EXPECT_EQ(notifications.Channels().at("rewardNotifChannel").description, "Daily Reward notification");
}

} // namespace
} // namespace dh::test
