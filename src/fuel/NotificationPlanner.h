#pragma once
#include <string>

#include "platform/notify/LocalNotification.h"

namespace dh {

// What the four kinds of notification share: their channels, keeping them out of the
// night, the rotation of their texts, and replacing the one pending notification whose
// id a preferences key remembers.
class NotificationPlanner {
public:
    enum class Kind { FuelFull, Quest, Reward, Retention };

    static constexpr int fuelAndQuestMorning = 10;
    static constexpr int rewardMorning = 7;

    static NotificationChannel Channel(Kind kind);
    // Moves a time out of 23:00-morning one hour at a time, keeping minutes and seconds.
    static DateTime NightShift(DateTime fireTime, int morningHour);
    // The next of three text indexes under key: 0, 1, 2, 0, ...; saved before it is used.
    static int NextTextIndex(const std::string& key);
    static LocalNotification Make(std::string title, std::string text, DateTime fireTime, std::string intentData = {});
    // Cancels the id saved under idKey (if any).
    static void CancelSaved(const std::string& idKey);
    // Cancels the id saved under idKey, registers the kind's channel, schedules and saves
    // the new id under idKey.
    static void Replace(const std::string& idKey, Kind kind, const LocalNotification& notification);
};

} // namespace dh
