#pragma once
#include <optional>
#include <string>

#include "platform/notify/DesktopPopup.h"
#include "platform/notify/RecordingNotifications.h"

namespace dh {

// Notifications on a desktop: the pending ones live in <data dir>/notifications.json so
// they survive the game closing, and each is shown (on the desktop when a notification
// service answers) once its time has come while the game runs. Opening the game with
// --opened-from-notification ID reads that notification back as the one that opened it.
class DesktopNotifications : public Notifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    // showOnDesktop false keeps everything but the desktop pop-ups (headless runs).
    DesktopNotifications(std::string dataDir, std::optional<int> openedFromId, bool showOnDesktop);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAllDisplayed() override;
    std::optional<OpenedNotification> LastOpened() const override { return book.LastOpened(); }
    void ShowDue(DateTime now) override;

    const RecordingNotifications& Book() const { return book; }

private:
    void Load();
    void Save() const;
    void Open(int id);
    void MoveDamagedFileAside(const std::string& reason);

    std::string path;
    bool showOnDesktop;
    mutable bool saveFailureLogged = false;
    RecordingNotifications book;
    DesktopPopup popup;
};

} // namespace dh
