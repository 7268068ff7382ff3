#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/notify/LocalNotification.h"
#include "platform/ui/UIEvent.h"

namespace dh {

// The device's local notification service. Ids are positive and never reused by one
// service; cancelling -1 or an id that is no longer pending does nothing.
class Notifications {
public:
    virtual ~Notifications() = default;

    // Registering an existing id again replaces its settings.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    // Removes a pending notification, or takes a shown one off the screen.
    virtual void Cancel(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual std::optional<OpenedNotification> LastOpened() const = 0;
    // Shows every pending notification whose time has come; the game loop calls it once a
    // frame while the game runs.
    virtual void ShowDue(DateTime now) = 0;

    // Raised for each notification shown while the game runs.
    UIEvent<int, const LocalNotification&> onReceived;

    // The service the game uses: a RecordingNotifications until the app installs another.
    static Notifications& Current();
    static void SetCurrent(Notifications* service);
};

} // namespace dh
