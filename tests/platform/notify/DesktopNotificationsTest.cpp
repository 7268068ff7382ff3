/*
 * Checks that scheduled notifications are kept on disk, shown when due and handed back when one of
 * them opens the game. A DesktopNotifications works on a directory, so a second one on the same
 * TempDir plays the part of the next run. ShowDue takes the current time as an argument, which
 * lets the tests move time on without waiting. Book() gives a view of the entries still held.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/notify/DesktopNotifications.h"
#include "support/TempDir.h"

namespace dh::test {
namespace {

LocalNotification At(DateTime fire, std::string intent = {})
{
    LocalNotification n;
    n.title = "Tank full";
    n.text = "Go!";
    n.fireTime = fire;
    n.intentData = std::move(intent);
    return n;
}

// A fixed time from which the other fire times are counted.
const DateTime noon(2027, 1, 2, 12, 0, 0);

TEST(DesktopNotifications, PendingNotificationsOutliveTheGameAndOpenItWithTheirIntent)
{
    TempDir dir;
    int fuelId = 0;
    int questId = 0;
    {
        // The block ends the first run before the second starts, so what the second knows must
        // come from the directory. The ids are declared outside to outlive it.
        DesktopNotifications first(dir.path, std::nullopt, false);
        fuelId = first.Schedule(At(noon.AddHours(2), "fuel"), "fuelFullNotifChannel");
        questId = first.Schedule(At(noon.AddHours(8)), "questNotifChannel");
        // No notification has this id; the two scheduled ones must stay.
        first.Cancel(-1);
        EXPECT_FALSE(first.LastOpened());
    }
    DesktopNotifications second(dir.path, fuelId, false);
    ASSERT_TRUE(second.LastOpened());
    EXPECT_EQ(second.LastOpened()->id, fuelId);
    EXPECT_EQ(second.LastOpened()->intentData, "fuel");
    EXPECT_EQ(second.Book().Find(fuelId), nullptr) << "a tapped notification leaves the tray";
    ASSERT_NE(second.Book().Find(questId), nullptr);
    EXPECT_EQ(second.Book().Find(questId)->notification.fireTime, noon.AddHours(8));
    // The next id is stored along with the entries, so it keeps rising across runs.
    EXPECT_GT(second.Schedule(At(noon), ""), questId) << "ids are never reused";

    // An id that is not in the book opens nothing.
    DesktopNotifications unknown(dir.path, 999, false);
    EXPECT_FALSE(unknown.LastOpened());
}

TEST(DesktopNotifications, DueOnesAreShownOnceAndCancellingDisplayedLeavesPendingOnes)
{
    TempDir dir;
    DesktopNotifications service(dir.path, std::nullopt, false);
    std::vector<int> received;
    service.onReceived.AddListener([&received](int id, const LocalNotification&) { received.push_back(id); });
    const int soon = service.Schedule(At(noon.AddMinutes(1)), "rewardNotifChannel");
    const int later = service.Schedule(At(noon.AddHours(1)), "rewardNotifChannel");
    // At noon neither is due: they fire at 12:01 and 13:00.
    service.ShowDue(noon);
    EXPECT_TRUE(received.empty());
    service.ShowDue(noon.AddMinutes(2));
    // The first is still in the book, but it was shown at 12:02 and must not be announced again.
    service.ShowDue(noon.AddMinutes(3));
    EXPECT_EQ(received, std::vector<int>{soon});
    service.CancelAllDisplayed();
    EXPECT_EQ(service.Book().Find(soon), nullptr);
    EXPECT_NE(service.Book().Find(later), nullptr);

    // Opened while the first service still exists, so the cancelling must already have reached the
    // file.
    DesktopNotifications reopened(dir.path, std::nullopt, false);
    EXPECT_EQ(reopened.Book().Entries().size(), 1u);
}

// Whatever this machine has (no session bus, a bus with no notification daemon, or a
// desktop), showing goes on in the game and the tray empties.
TEST(DesktopNotifications, ShowingOnADesktopWithoutANotificationServiceStillDeliversInTheGame)
{
    TempDir dir;
    DesktopNotifications service(dir.path, std::nullopt, true);
    int received = 0;
    service.onReceived.AddListener([&received](int, const LocalNotification&) { ++received; });
    for (int i = 0; i < 2; ++i) service.Schedule(At(noon), "fuelFullNotifChannel");
    // A fire time equal to the current time counts as due.
    service.ShowDue(noon);
    EXPECT_EQ(received, 2);
    service.CancelAllDisplayed();
    EXPECT_TRUE(service.Book().Entries().empty());
}

TEST(DesktopNotifications, ADamagedFileIsKeptAsideAndNothingIsPending)
{
    // Broken JSON, valid JSON whose entry lacks its fields, and an array at the top level are all
    // treated as damage.
    for (const char* damage : {"{not json", "{\"version\": 1, \"nextId\": 3, \"notifications\": [{\"id\": 1}]}", "[]"}) {
        // A new directory each time, so a ".damaged" file from an earlier case cannot satisfy the
        // check.
        TempDir dir;
        const std::string file = dir.File(DesktopNotifications::kFileName);
        std::ofstream(file) << damage;
        // Asks for id 1, which the second text does contain; a half-read entry must not count as
        // opened.
        DesktopNotifications service(dir.path, 1, false);
        EXPECT_TRUE(service.Book().Entries().empty()) << damage;
        EXPECT_FALSE(service.LastOpened()) << damage;
        EXPECT_TRUE(std::filesystem::exists(file + ".damaged")) << damage;
        EXPECT_GT(service.Schedule(At(noon), ""), 0);
        // Scheduling writes a new file under the normal name after the old one was moved aside.
        EXPECT_TRUE(std::filesystem::exists(file));
    }
}

} // namespace
} // namespace dh::test
