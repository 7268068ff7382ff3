/*
 * Handles local notifications at startup. Start acts on the notification that opened the game
 * before it clears the displayed ones, then subscribes to new arrivals, each of which clears the
 * display again. Unless the game is finished, it also replaces the pending reminder, so every
 * start pushes that reminder six days further on. OnDestroy takes the subscription back.
 */
#include "fuel/NotificationsObject.h"

#include "core/GameDataManager.h"
#include "fuel/NotificationPlanner.h"
#include "localization/TextManager.h"
#include "platform/log/Log.h"
#include "platform/notify/Notifications.h"
#include "platform/scene/ComponentRegistry.h"

namespace dh {

DH_REGISTER_COMPONENT(NotificationsObject);

void NotificationsObject::Start()
{
    HandleOpeningNotification();
    Notifications& service = Notifications::Current();
    service.CancelAllDisplayed();
    subscribedTo = &service;
    receivedListener = service.onReceived.AddListener([](int, const LocalNotification&) { Notifications::Current().CancelAllDisplayed(); });
    // Without a GameDataManager the reminder is neither cancelled nor scheduled here.
    if (GameDataManager::I && !GameDataManager::I->GameFinished()) ScheduleNewRetentionNotification();
}

void NotificationsObject::OnDestroy()
{
    // The service may already be gone at shutdown; only the one still installed is told.
    if (subscribedTo && subscribedTo == &Notifications::Current()) subscribedTo->onReceived.RemoveListener(receivedListener);
    subscribedTo = nullptr;
}

void NotificationsObject::HandleOpeningNotification()
{
    const std::optional<OpenedNotification> opened = Notifications::Current().LastOpened();
    if (!opened) return;
    Log::Info("STARTUP NOTI  ID " + std::to_string(opened->id));
    if (opened->intentData != fuelIntent || !GameDataManager::I) return;
    GameDataManager::I->SetCurrentFuel(GameDataManager::I->GetTankCapacity());
    Log::Info("Fuel noti clicked");
}

DateTime NotificationsObject::RetentionTime(DateTime now)
{
    // Steps by whole hours, so minutes are kept: from Monday 15:20 it goes to Sunday 15:20, then
    // 22 hours on to Monday 13:20.
    DateTime fire = now.AddDays(6);
    while (fire.Hour() != 13) fire = fire.AddHours(1);
    return fire;
}

void NotificationsObject::ScheduleNewRetentionNotification()
{
    const LocalNotification reminder = NotificationPlanner::Make("", TextManager::NOTIF_RETENTION, RetentionTime(DateTime::Now()));
    NotificationPlanner::Replace(retentionIdKey, NotificationPlanner::Kind::Retention, reminder);
}

} // namespace dh
