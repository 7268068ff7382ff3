/*
 * Keeps scheduled notifications in a map by id until they are cancelled. Schedule adds a pending
 * entry, ShowDue marks it shown and tells onReceived, and CancelAllDisplayed then removes it with
 * the other shown ones.
 */
#include "platform/notify/RecordingNotifications.h"

namespace dh {

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) { channels[channel.id] = channel; }

int RecordingNotifications::Schedule(const LocalNotification& notification, const std::string& channelId)
{
    const int id = nextId++;
    entries[id] = Entry{notification, channelId, false};
    return id;
}

void RecordingNotifications::Cancel(int id) { entries.erase(id); }

void RecordingNotifications::CancelAllDisplayed()
{
    ++cancelAllDisplayedCalls;
    std::erase_if(entries, [](const auto& entry) { return entry.second.shown; });
}

void RecordingNotifications::ShowDue(DateTime now)
{
    std::vector<int> due;
    for (auto& [id, entry] : entries) {
        if (entry.shown || entry.notification.fireTime > now) continue;
        entry.shown = true;
        due.push_back(id);
    }
    // Listeners may cancel entries, so they hear about them only after the walk.
    for (int id : due) {
        // Looked up again because an earlier listener may have cancelled this id.
        if (const Entry* entry = Find(id)) {
            // A listener may cancel this very entry, which would leave a reference into the map
            // dangling.
            const LocalNotification copy = entry->notification;
            onReceived.Invoke(id, copy);
        }
    }
}

void RecordingNotifications::Restore(int id, Entry entry)
{
    entries[id] = std::move(entry);
    // The counter never moves back: with nextId at 7, restoring id 3 leaves 7, while restoring id
    // 9 gives 10.
    SetNextId(id + 1);
}

const RecordingNotifications::Entry* RecordingNotifications::Find(int id) const
{
    const auto it = entries.find(id);
    return it == entries.end() ? nullptr : &it->second;
}

std::vector<int> RecordingNotifications::PendingOn(const std::string& channelId) const
{
    std::vector<int> ids;
    for (const auto& [id, entry] : entries) {
        if (!entry.shown && entry.channelId == channelId) ids.push_back(id);
    }
    return ids;
}

} // namespace dh
