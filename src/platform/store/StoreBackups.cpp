/*
 * Copies the store into a numbered set of backup files in a folder next to it and brings the
 * newest usable one back. Pin opens a connection whose read transaction fixes one moment of the
 * store; Write copies from that Snapshot and shifts the older files along. RestoreNewestSound
 * walks the same numbers from 1 upwards and copies the first file that passes IsSound to the
 * store's path. RecoverStore wraps this in a function that fits SqlitePrefs::Recovery.
 */
#include "platform/store/StoreBackups.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <utility>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/store/SqliteFiles.h"
#include "platform/store/SqliteStatement.h"

namespace dh {

namespace fs = std::filesystem;

namespace {

bool HasPrefsTable(sqlite3* db)
{
    int code = SQLITE_OK;
    // An absent table gives NULL and so an empty text. An extra, missing or reordered column also
    // fails the comparison.
    const std::string columns =
        sqlite::QueryText(db, "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('prefs') ORDER BY cid)", code);
    return code == SQLITE_OK && columns == "key,kind,value";
}

} // namespace

StoreBackups::StoreBackups(const std::string& path) : storePath(path), folder(fs::path(path).parent_path() / "backups") {}

std::string StoreBackups::File(int number) const { return (folder / ("prefs-" + std::to_string(number) + ".sqlite")).string(); }

// Relies on renames keeping the modification time, so a backup shows the same time after it moves
// to a higher number.
std::string StoreBackups::MadeAt(const std::string& file)
{
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) return "?";
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(written)));
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

StoreBackups::Snapshot::~Snapshot() { sqlite3_close(db); }

// Leaves null behind, so the connection is closed once.
StoreBackups::Snapshot::Snapshot(Snapshot&& other) noexcept : db(std::exchange(other.db, nullptr)) {}

StoreBackups::Snapshot StoreBackups::Pin(std::string& error) const
{
    Snapshot snapshot;
    snapshot.db = sqlite::OpenExisting(storePath, error);
    // A read transaction keeps this moment's pages for the copy, whatever is written after.
    int code = SQLITE_OK;
    if (snapshot.db && sqlite3_exec(snapshot.db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
        // BEGIN alone takes no snapshot in SQLite; the first read does, so this query is what
        // fixes the moment.
        sqlite::QueryText(snapshot.db, "SELECT count(*) FROM sqlite_schema", code);
        if (code == SQLITE_OK) return snapshot;
    }
    if (snapshot.db) error = sqlite3_errmsg(snapshot.db);
    Log::Warning("prefs: no backup made: cannot read " + storePath + " (" + error + ")");
    return {};
}

bool StoreBackups::Write(std::string& error) const { return Write(Pin(error), error); }

bool StoreBackups::Write(Snapshot snapshot, std::string& error) const
{
    if (!snapshot.db) return false;
    // Passive, on a connection of its own: the game's writes never wait for it.
    if (sqlite3* checkpoint = sqlite::OpenExisting(storePath, error)) {
        sqlite3_wal_checkpoint_v2(checkpoint, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        sqlite3_close(checkpoint);
    }
    std::error_code made;
    fs::create_directories(folder, made);
    // Written under a separate name first, so a copy that fails leaves the numbered backups
    // untouched.
    const std::string fresh = (folder / "prefs-new.sqlite").string();
    const bool copied = !made && sqlite::CopyDatabase(snapshot.db, fresh, error);
    if (!copied) {
        if (made) error = made.message();
        Log::Warning("prefs: no backup made in " + folder.string() + ": " + error);
        return false;
    }
    std::error_code ignored;
    // Starts at the old end: with three kept, 2 becomes 3 and then 1 becomes 2. The other order
    // would overwrite 2 before it had moved. Gaps in the numbering only cause ignored errors.
    for (int n = kKept - 1; n >= 1; --n) fs::rename(File(n), File(n + 1), ignored);
    std::error_code moved;
    fs::rename(fresh, File(1), moved);
    if (moved) {
        error = moved.message();
        Log::Warning("prefs: no backup made in " + folder.string() + ": " + error);
        return false;
    }
    Log::Info("prefs: backed up to " + File(1));
    return true;
}

bool StoreBackups::IsSound(const std::string& file, std::string& reason)
{
    sqlite3* db = sqlite::OpenForReading(file, reason);
    if (!db) return false;
    int code = SQLITE_OK;
    // integrity_check also compares indexes with their tables, which quick_check leaves out.
    const std::string check = sqlite::QueryText(db, "PRAGMA integrity_check", code);
    bool sound = code == SQLITE_OK && check == "ok";
    if (!sound) reason = code != SQLITE_OK ? sqlite3_errmsg(db) : "failed its integrity check";
    if (sound && !HasPrefsTable(db)) {
        reason = "it holds no prefs table";
        sound = false;
    }
    sqlite3_close(db);
    return sound;
}

std::optional<StoreBackups::Backup> StoreBackups::RestoreNewestSound() const
{
    // Number 1 is the newest. A file that is missing, unsound or cannot be copied passes the turn
    // to the next older one.
    for (int n = 1; n <= kKept; ++n) {
        const std::string file = File(n);
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        std::string reason;
        if (!IsSound(file, reason)) {
            Log::Warning("prefs: backup " + file + " is not usable (" + reason + ")");
            continue;
        }
        sqlite3* source = sqlite::OpenForReading(file, reason);
        const bool copied = source && sqlite::CopyDatabase(source, storePath, reason);
        sqlite3_close(source);
        if (!copied) {
            Log::Warning("prefs: cannot restore backup " + file + " (" + reason + ")");
            continue;
        }
        // The time is read from the backup, since the restored copy was written just now.
        Backup backup{file, MadeAt(file)};
        Log::Warning("prefs: restored the progress from backup " + file + ", made " + backup.madeAt);
        return backup;
    }
    return std::nullopt;
}

std::optional<std::string> StoreBackups::RecoverStore(const std::string& storePath, const std::string&)
{
    const std::optional<Backup> backup = StoreBackups(storePath).RestoreNewestSound();
    if (!backup) return std::nullopt;
    return backup->madeAt;
}

} // namespace dh
