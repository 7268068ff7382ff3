/*
 * Moves saved progress between the store and a file of the player's choice. An export checks the
 * store and copies it as a database; an import takes rows that SaveFileCheck accepted, backs the
 * store up, then swaps prefs and ghosts in one transaction. A step that fails leaves its reason in
 * error and stops the ones after it.
 */
#include "platform/store/SaveTransfer.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

#include "platform/log/Log.h"
#include "platform/store/SqliteFiles.h"
#include "platform/store/SqliteGhostStore.h"
#include "platform/store/SqliteStatement.h"
#include "platform/store/StoreBackups.h"

namespace dh {

namespace {

namespace fs = std::filesystem;
using sqlite::BindText;

// Resolves links and ".." in both, even where a file does not exist yet. If neither resolves, both
// come back empty and count as the same, so the transfer is refused.
bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

bool Run(sqlite3* db, const char* sql, std::string& error)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

// The code is kept before the reset, which readies the statement for the next row. Clearing drops
// the pointers bound for this one.
bool Step(sqlite3* db, sqlite3_stmt* statement, std::string& error)
{
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

bool InsertPrefs(sqlite3* db, const std::vector<SaveFileCheck::PrefsRow>& rows, std::string& error)
{
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    for (const SaveFileCheck::PrefsRow& row : rows) {
        BindText(insert, 1, row.key);
        BindText(insert, 2, row.kind);
        // The type held picks the bind call, so a float that the file stored as INTEGER 5 goes in
        // as REAL 5.0.
        if (const auto* integer = std::get_if<int64_t>(&row.value)) sqlite3_bind_int64(insert, 3, *integer);
        else if (const auto* real = std::get_if<double>(&row.value)) sqlite3_bind_double(insert, 3, *real);
        else BindText(insert, 3, std::get<std::string>(row.value));
        if (!(ok = Step(db, insert, error))) break;
    }
    sqlite3_finalize(insert);
    return ok;
}

bool InsertGhosts(sqlite3* db, const std::vector<GhostRecord>& ghosts, std::string& error)
{
    sqlite3_stmt* insert = nullptr;
    const char* sql = "INSERT INTO ghosts(scene, car, levels, distance, seconds, version, samples) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)";
    if (sqlite3_prepare_v2(db, sql, -1, &insert, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    for (const GhostRecord& ghost : ghosts) {
        BindText(insert, 1, ghost.scene);
        sqlite3_bind_int(insert, 2, ghost.car);
        BindText(insert, 3, ghost.levels);
        sqlite3_bind_double(insert, 4, ghost.distance);
        sqlite3_bind_double(insert, 5, ghost.seconds);
        sqlite3_bind_int(insert, 6, ghost.version);
        // SQLITE_STATIC makes SQLite use the bytes in place; they live in ghosts, and Step clears
        // the binding before the next row.
        sqlite3_bind_blob(insert, 7, ghost.samples.data(), static_cast<int>(ghost.samples.size()), SQLITE_STATIC);
        if (!(ok = Step(db, insert, error))) break;
    }
    sqlite3_finalize(insert);
    return ok;
}

// One transaction: the game's other connections see the old values or all the new ones.
bool Replace(const std::string& storePath, const SaveFileCheck::Contents& contents, std::string& error)
{
    sqlite3* db = sqlite::OpenExisting(storePath, error);
    if (!db) return false;
    // Takes the write lock at once, waiting up to the 2000 ms set by OpenExisting, so a busy store
    // fails here before anything is deleted.
    bool ok = Run(db, "BEGIN IMMEDIATE", error);
    if (ok) {
        // The first failure skips the rest. The ghosts schema runs before its DELETE, since a
        // store may not have the table yet.
        ok = Run(db, "DELETE FROM prefs", error) && InsertPrefs(db, contents.prefs, error) &&
             Run(db, SqliteGhostStore::kTableSchema, error) && Run(db, "DELETE FROM ghosts", error) &&
             InsertGhosts(db, contents.ghosts, error) && Run(db, "COMMIT", error);
        // Does not go through Run, so error keeps the reason of the first failure.
        if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return ok;
}

} // namespace

bool SaveTransfer::Export(const std::string& storePath, const std::string& file, std::string& error)
{
    std::error_code failure;
    if (!fs::is_regular_file(storePath, failure)) {
        error = "no saved progress at " + storePath;
        return false;
    }
    // CopyDatabase renames its copy over the destination, which would replace the store file under
    // its open connections.
    if (SameFile(storePath, file)) {
        error = "that is the store itself";
        return false;
    }
    sqlite3* db = sqlite::OpenExisting(storePath, error);
    if (!db) return false;
    int code = SQLITE_OK;
    const std::string check = sqlite::QueryText(db, "PRAGMA quick_check", code);
    bool ok = code == SQLITE_OK && check == "ok";
    if (!ok) error = "the saved progress is damaged; start the game once to recover it";
    if (ok) {
        // Moves journal pages into the store file without waiting for other connections. The
        // result is ignored because the copy reads the journal too.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        ok = sqlite::CopyDatabase(db, file, error);
    }
    sqlite3_close(db);
    if (ok) Log::Info("prefs: exported the progress to " + file);
    return ok;
}

bool SaveTransfer::Import(const std::string& storePath, const std::string& file, std::string& error)
{
    const std::optional<SaveFileCheck::Contents> contents = SaveFileCheck::Read(file, error);
    return contents && Import(storePath, *contents, file, error);
}

// Here file serves only the same-file test and the log; the values come from contents.
bool SaveTransfer::Import(const std::string& storePath, const SaveFileCheck::Contents& contents, const std::string& file,
                          std::string& error)
{
    if (SameFile(storePath, file)) {
        error = "that is the store itself";
        return false;
    }
    std::string backupError;
    // Comes before Replace, so a failed backup ends the import with the saved values untouched.
    if (!StoreBackups(storePath).Write(backupError)) {
        error = "the current progress could not be kept as a backup (" + backupError + ")";
        return false;
    }
    if (!Replace(storePath, contents, error)) return false;
    Log::Info("prefs: imported " + std::to_string(contents.prefs.size()) + " values and " +
              std::to_string(contents.ghosts.size()) + " ghosts from " + file);
    return true;
}

std::optional<std::string> SaveTransfer::UnderDataDir(const std::string& dataDir, std::string_view relative, std::string& error)
{
    const fs::path path(relative);
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it would stay
    // inside.
    const bool climbs = std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
    if (relative.empty() || path.is_absolute() || climbs) {
        error = "'" + std::string(relative) + "' is not a path inside the data dir";
        return std::nullopt;
    }
    std::error_code failure;
    const fs::path base = fs::canonical(dataDir, failure);
    if (failure) {
        error = "no data dir " + dataDir;
        return std::nullopt;
    }
    // Symlinks on the way are followed, so one pointing out of the data dir shows here.
    const fs::path target = fs::weakly_canonical(base / path, failure);
    // Compares part by part, so /database is not inside /data. The target must also have a part
    // left over, so ".", the data dir itself, is refused.
    const auto [inBase, inTarget] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    const bool inside = !failure && inBase == base.end() && inTarget != target.end();
    // A link whose target does not exist stays unresolved as the last part, and writing through it
    // could still lead outside.
    if (!inside || fs::is_symlink(target, failure)) {
        error = "'" + std::string(relative) + "' leads out of the data dir";
        return std::nullopt;
    }
    return target.string();
}

} // namespace dh
