#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "platform/notify/Notifications.h"

namespace dh {

// Keeps everything in memory and remembers what the game asked for: tests, and runs with
// no notification service installed.
class RecordingNotifications : public Notifications {
public:
    struct Entry {
        LocalNotification notification;
        std::string channelId;
        bool shown = false;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAllDisplayed() override;
    std::optional<OpenedNotification> LastOpened() const override { return opened; }
    void ShowDue(DateTime now) override;

    // As if the player had opened the game from this notification.
    void SetOpened(std::optional<OpenedNotification> notification) { opened = std::move(notification); }

    const std::map<std::string, NotificationChannel>& Channels() const { return channels; }
    // Pending and shown notifications by id.
    const std::map<int, Entry>& Entries() const { return entries; }
    const Entry* Find(int id) const;
    std::vector<int> PendingOn(const std::string& channelId) const;
    int CancelAllDisplayedCalls() const { return cancelAllDisplayedCalls; }
    // Puts back an entry kept from an earlier run; later ids continue after it.
    void Restore(int id, Entry entry);
    int NextId() const { return nextId; }
    void SetNextId(int id) { nextId = std::max(nextId, id); }

private:
    std::map<std::string, NotificationChannel> channels;
    std::map<int, Entry> entries;
    std::optional<OpenedNotification> opened;
    int nextId = 1;
    int cancelAllDisplayedCalls = 0;
};

} // namespace dh
