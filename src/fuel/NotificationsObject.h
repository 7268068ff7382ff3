#pragma once
#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace dh {

class Notifications;

// Runs once when the game opens: the notification that opened it (the fuel one fills the
// tank), clearing the tray, and the reminder for a player who stays away six days.
class NotificationsObject : public Component {
public:
    static constexpr const char* retentionIdKey = "scheduledRetentionNotificationID";
    static constexpr const char* fuelIntent = "fuel";

    void Start() override;
    void OnDestroy() override;

    static void ScheduleNewRetentionNotification();
    // Six days on, moved forward to the next 13:xx.
    static DateTime RetentionTime(DateTime now);

private:
    void HandleOpeningNotification();

    Notifications* subscribedTo = nullptr;
    int receivedListener = -1;
};

} // namespace dh
