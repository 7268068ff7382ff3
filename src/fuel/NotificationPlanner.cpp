/*
 * Prepares local notifications and schedules them so that a new one takes the place of the last
 * one saved under the same key. NightShift, NextTextIndex and Make give a caller the time, text
 * index and notification to pass to Replace. Replace cancels, registers the channel, schedules and
 * stores the new id in Prefs, where the next call finds it.
 */
#include "fuel/NotificationPlanner.h"

#include "platform/log/Log.h"
#include "platform/notify/Notifications.h"
#include "platform/store/Prefs.h"

namespace dh {

NotificationChannel NotificationPlanner::Channel(Kind kind)
{
    switch (kind) {
    case Kind::FuelFull: return {"fuelFullNotifChannel", "Fuel Full Channel", "Fuel full notification"};
    case Kind::Quest: return {"questNotifChannel", "Quest Channel", "Quest notification"};
    case Kind::Reward: return {"rewardNotifChannel", "Reward Channel", "Daily Reward notification"};
    case Kind::Retention: break;
    }
    // Retention leaves the switch by break, so it shares this return with any value outside the
    // enum.
    return {"retentionNotifChannel", "Retention Channel", "Retention notification"};
}

// Moves a time in the quiet hours forward in whole hours, keeping the minutes: with morningHour 9,
// 23:40 becomes 9:40 the next day. The loop ends only if morningHour is 22 or less.
DateTime NotificationPlanner::NightShift(DateTime fireTime, int morningHour)
{
    while (fireTime.Hour() >= 23 || fireTime.Hour() < morningHour) fireTime = fireTime.AddHours(1);
    return fireTime;
}

int NotificationPlanner::NextTextIndex(const std::string& key)
{
    Prefs& prefs = Prefs::Current();
    const int saved = prefs.GetInt(key, -1);
    // A missing key reads as -1 and gives 0; later calls give 1, 2, then 0 again. Out-of-range
    // saved values also restart at 0.
    const int next = saved >= 2 || saved < -1 ? 0 : saved + 1;
    prefs.SetInt(key, next);
    return next;
}

LocalNotification NotificationPlanner::Make(std::string title, std::string text, DateTime fireTime, std::string intentData)
{
    LocalNotification n;
    n.title = std::move(title);
    n.text = std::move(text);
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.fireTime = fireTime;
    n.color = Color::White();
    n.intentData = std::move(intentData);
    return n;
}

void NotificationPlanner::CancelSaved(const std::string& idKey)
{
    const int id = Prefs::Current().GetInt(idKey, -1);
    if (id != -1) Notifications::Current().Cancel(id);
}

void NotificationPlanner::Replace(const std::string& idKey, Kind kind, const LocalNotification& notification)
{
    // Must come before SetInt below, which overwrites the only id kept here for the old
    // notification.
    CancelSaved(idKey);
    Notifications& service = Notifications::Current();
    const NotificationChannel channel = Channel(kind);
    service.RegisterChannel(channel);
    const int id = service.Schedule(notification, channel.id);
    Prefs::Current().SetInt(idKey, id);
    Log::Info("notification " + std::to_string(id) + " on " + channel.id + " at " + notification.fireTime.ToString());
}

} // namespace dh
