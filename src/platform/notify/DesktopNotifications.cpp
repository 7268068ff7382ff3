/*
 * Keeps scheduled notifications in a JSON file next to the in-memory book, which holds the actual
 * state. Construction reads the file, handles the notification that opened the game, and only then
 * listens to the book. Calls that change the entries go to the book first and then rewrite the
 * whole file. When the book reports a notification as shown, the listener logs it, puts up the
 * pop-up if allowed and passes the event on to this object's own listeners.
 */
#include "platform/notify/DesktopNotifications.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/Log.h"

namespace dh {

namespace {
// Load treats a file with any other number as damaged and moves it aside, so raising this drops
// players' pending notifications unless Load also learns the older layout.
constexpr int kFormatVersion = 1;

// The keys and the date format must stay in step with FromJson, which reads these records back.
nlohmann::json ToJson(int id, const RecordingNotifications::Entry& entry)
{
    const LocalNotification& n = entry.notification;
    return {{"id", id},
            {"channel", entry.channelId},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", n.fireTime.ToString(DateTime::kLongFormat)},
            {"color", {n.color.r, n.color.g, n.color.b, n.color.a}},
            {"intent", n.intentData},
            {"shown", entry.shown}};
}

// Throws on a record of the wrong shape; the caller treats that as a damaged file.
RecordingNotifications::Entry FromJson(const nlohmann::json& record)
{
    RecordingNotifications::Entry entry;
    LocalNotification& n = entry.notification;
    entry.channelId = record.at("channel").get<std::string>();
    n.title = record.at("title").get<std::string>();
    n.text = record.at("text").get<std::string>();
    // Keys read with value() may be missing and fall back to the default, while those read with
    // at() throw when absent.
    n.smallIcon = record.value("smallIcon", "");
    n.largeIcon = record.value("largeIcon", "");
    const std::optional<DateTime> fire = DateTime::ParseExact(record.at("fireTime").get<std::string>(), DateTime::kLongFormat);
    if (!fire) throw std::runtime_error("a fire time that is no date");
    n.fireTime = *fire;
    const std::vector<float> c = record.at("color").get<std::vector<float>>();
    // A list of any other length is ignored and leaves the default white.
    if (c.size() == 4) n.color = {c[0], c[1], c[2], c[3]};
    n.intentData = record.value("intent", "");
    entry.shown = record.value("shown", false);
    return entry;
}
} // namespace

DesktopNotifications::DesktopNotifications(std::string dataDir, std::optional<int> openedFromId, bool showOnDesktopValue)
    : path((std::filesystem::path(dataDir) / kFileName).string()), showOnDesktop(showOnDesktopValue)
{
    // Loading comes first because Open looks the id up in the restored book.
    Load();
    if (openedFromId) Open(*openedFromId);
    book.onReceived.AddListener([this](int id, const LocalNotification& n) {
        Log::Info("notifications: showing " + std::to_string(id) + " \"" + n.title + "\" \"" + n.text + "\"");
        if (showOnDesktop) popup.Show(id, n.title, n.text);
        onReceived.Invoke(id, n);
    });
}

void DesktopNotifications::Load()
{
    std::error_code error;
    // No file yet is the normal first start: the book stays empty and nothing is logged.
    if (!std::filesystem::exists(path, error)) return;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const nlohmann::json file = nlohmann::json::parse(text.str());
        if (file.at("version").get<int>() != kFormatVersion) throw std::runtime_error("an unknown version");
        // Records go into a scratch book first, so a bad one halfway down the list throws before
        // the real book has received any of them.
        RecordingNotifications restored;
        for (const nlohmann::json& record : file.at("notifications")) restored.Restore(record.at("id").get<int>(), FromJson(record));
        for (const auto& [id, entry] : restored.Entries()) book.Restore(id, entry);
        book.SetNextId(file.at("nextId").get<int>());
    } catch (const std::exception& failure) {
        MoveDamagedFileAside(failure.what());
    }
}

void DesktopNotifications::MoveDamagedFileAside(const std::string& reason)
{
    // The next Save writes to the original path, so the unreadable file is renamed to keep its
    // contents for inspection.
    const std::string aside = path + ".damaged";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    Log::Error("notifications: " + path + " is damaged (" + reason + "); kept as " + aside + ", starting with none pending");
}

void DesktopNotifications::Save() const
{
    // An explicit array, so an empty book is written as [] rather than null.
    nlohmann::json records = nlohmann::json::array();
    for (const auto& [id, entry] : book.Entries()) records.push_back(ToJson(id, entry));
    const nlohmann::json file = {{"version", kFormatVersion}, {"nextId", book.NextId()}, {"notifications", records}};
    // Written beside and renamed over, so a crash mid-write keeps the previous file.
    const std::string temporary = path + ".tmp";
    {
        // The inner block flushes and closes the stream before the rename below; trunc discards
        // what an interrupted write left behind.
        std::ofstream out(temporary, std::ios::trunc);
        out << file.dump(1) << '\n';
        if (!out) {
            // Once: a read-only folder or a full disk would say it at every change.
            if (!saveFailureLogged) Log::Error("notifications: cannot write " + temporary + "; pending ones are kept in memory");
            saveFailureLogged = true;
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) Log::Error("notifications: cannot replace " + path + ": " + error.message());
}

void DesktopNotifications::Open(int id)
{
    const RecordingNotifications::Entry* entry = book.Find(id);
    if (!entry) {
        Log::Warning("notifications: opened from notification " + std::to_string(id) + ", which is not pending or shown");
        return;
    }
    // The intent data is copied here because entry points into the book and must not be used after
    // the cancel.
    book.SetOpened(OpenedNotification{id, entry->notification.intentData});
    // A tapped notification leaves the tray.
    book.Cancel(id);
    Save();
}

// Channel settings are not written to the file, only each entry's channel id, so channels have to
// be registered again in every run.
void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) { book.RegisterChannel(channel); }

int DesktopNotifications::Schedule(const LocalNotification& notification, const std::string& channelId)
{
    const int id = book.Schedule(notification, channelId);
    Save();
    return id;
}

void DesktopNotifications::Cancel(int id)
{
    // An unknown id returns before the file is rewritten.
    if (!book.Find(id)) return;
    popup.Close(id);
    book.Cancel(id);
    Save();
}

void DesktopNotifications::CancelAllDisplayed()
{
    // The ids are collected before the book drops these entries, since the pop-ups are closed by
    // id and the list also tells whether a save is needed.
    std::vector<int> displayed;
    for (const auto& [id, entry] : book.Entries()) {
        if (entry.shown) displayed.push_back(id);
    }
    for (int id : displayed) popup.Close(id);
    book.CancelAllDisplayed();
    if (!displayed.empty()) Save();
}

void DesktopNotifications::ShowDue(DateTime now)
{
    bool due = false;
    // Looks before acting, because this runs every frame and must not rewrite the file each time.
    // An entry with a fire time of 10:00:00 is due at exactly 10:00:00, and one already shown is
    // skipped.
    for (const auto& [id, entry] : book.Entries()) due = due || (!entry.shown && entry.notification.fireTime <= now);
    if (!due) return;
    book.ShowDue(now);
    Save();
}

} // namespace dh
