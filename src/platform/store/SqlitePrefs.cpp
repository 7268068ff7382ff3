#include "platform/store/SqlitePrefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <set>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/store/PrefsArrayCodec.h"
#include "platform/store/SqliteStatement.h"
#include "platform/store/StoreBackups.h"

namespace dh {

namespace {

using sqlite::BindText;
using sqlite::ColumnText;
using sqlite::QueryText;
using sqlite::StatementUse;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value);";

bool IsDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::set<std::string> ColumnsOf(sqlite3* db, const char* table)
{
    std::set<std::string> columns;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, table, -1, SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW) columns.insert(ColumnText(statement, 0));
    }
    sqlite3_finalize(statement);
    return columns;
}

// A table that exists must have at least the columns we read and write.
bool HasColumnsOrIsMissing(sqlite3* db, const char* table, const std::set<std::string>& needed)
{
    const std::set<std::string> columns = ColumnsOf(db, table);
    if (columns.empty()) return true;
    for (const auto& column : needed) {
        if (!columns.contains(column)) return false;
    }
    return true;
}

std::string FreeAsideName(const std::string& path)
{
    for (int n = 1;; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

} // namespace

SqlitePrefs::SqlitePrefs(std::string file) : path(std::move(file))
{
    std::string reason;
    OpenResult result = OpenFile(path, reason);
    if (result == OpenResult::Damaged) {
        if (MoveAside(reason)) {
            restored = StoreBackups(path).RestoreNewestSound();
            if (!restored) Log::Error("prefs: no sound backup of " + path + ", starting a fresh store");
        }
        result = OpenFile(path, reason);
        // A backup that passed its check but still will not open goes aside too.
        if (result == OpenResult::Damaged && restored && MoveAside(reason)) {
            restored.reset();
            result = OpenFile(path, reason);
        }
    }
    if (result != OpenResult::Ok) {
        Log::Error("prefs: cannot open " + path + " (" + reason + "); progress is kept in memory only");
        OpenInMemory();
        return;
    }
    persistent = true;
}

SqlitePrefs::~SqlitePrefs() { Close(); }

SqlitePrefs::OpenResult SqlitePrefs::OpenFile(const std::string& file, std::string& reason)
{
    Close();
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        reason = sqlite3_errstr(code);
        return OpenResult::Unavailable;
    }
    sqlite3_busy_timeout(db, 2000);
    // Check before anything writes, so a damaged file is moved aside exactly as it was found.
    const std::string check = QueryText(db, "PRAGMA quick_check", code);
    if (code == SQLITE_OK && check != "ok") code = SQLITE_CORRUPT;
    if (code != SQLITE_OK) {
        reason = code == SQLITE_CORRUPT && !check.empty() ? "failed its integrity check" : sqlite3_errmsg(db);
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    if (const OpenResult schema = CreateSchema(reason); schema != OpenResult::Ok) return schema;
    const std::string mode = QueryText(db, "PRAGMA journal_mode=WAL", code);
    if (code != SQLITE_OK || mode != "wal") {
        reason = code != SQLITE_OK ? sqlite3_errmsg(db) : "the file system cannot hold a write-ahead log";
        return OpenResult::Unavailable;
    }
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;", nullptr, nullptr, nullptr);
    if (!PrepareStatements()) {
        reason = sqlite3_errmsg(db);
        return OpenResult::Unavailable;
    }
    return OpenResult::Ok;
}

SqlitePrefs::OpenResult SqlitePrefs::CreateSchema(std::string& reason)
{
    if (!HasColumnsOrIsMissing(db, "prefs", {"key", "kind", "value"}) ||
        !HasColumnsOrIsMissing(db, "meta", {"key", "value"})) {
        reason = "unexpected table layout";
        return OpenResult::Damaged;
    }
    // A store without a meta table is version 1: it gets one and keeps its values.
    char* error = nullptr;
    int code = sqlite3_exec(db, kSchema, nullptr, nullptr, &error);
    if (code != SQLITE_OK) reason = error ? error : sqlite3_errstr(code);
    sqlite3_free(error);
    if (code == SQLITE_OK) {
        sqlite3_stmt* version = nullptr;
        code = sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO meta(key, value) VALUES('schemaVersion', ?1)", -1, &version, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_bind_int(version, 1, kSchemaVersion);
            code = sqlite3_step(version) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        }
        sqlite3_finalize(version);
        if (code != SQLITE_OK) reason = sqlite3_errmsg(db);
    }
    if (code == SQLITE_OK) return OpenResult::Ok;
    return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
}

bool SqlitePrefs::PrepareStatements()
{
    auto prepare = [this](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    };
    return prepare("SELECT kind, value FROM prefs WHERE key = ?1", &selectStatement) &&
           prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", &upsertStatement) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &deleteStatement) &&
           prepare("DELETE FROM prefs", &deleteAllStatement);
}

void SqlitePrefs::OpenInMemory()
{
    Close();
    std::string reason;
    sqlite3_open(":memory:", &db);
    CreateSchema(reason);
    PrepareStatements();
}

void SqlitePrefs::Close()
{
    for (sqlite3_stmt** statement : {&selectStatement, &upsertStatement, &deleteStatement, &deleteAllStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // Closing the last connection checkpoints the journal into the file.
    sqlite3_close(db);
    db = nullptr;
}

bool SqlitePrefs::MoveAside(const std::string& reason)
{
    Close();
    const std::string aside = FreeAsideName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Error("prefs: " + path + " is damaged (" + reason + ") and could not be moved aside: " + error.message());
        return false;
    }
    // The journal belongs to the damaged file; the next store must not replay it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::rename(path + suffix, aside + suffix, error);
    }
    Log::Error("prefs: " + path + " is damaged (" + reason + "); moved to " + aside);
    return true;
}

std::string SqlitePrefs::RestoredBackupTime() const { return restored ? restored->madeAt : std::string(); }

std::string SqlitePrefs::FilePath() const { return persistent ? path : std::string(); }

template <class T, class Read>
T SqlitePrefs::ReadValue(std::string_view key, std::string_view kind, T defaultValue, Read read) const
{
    StatementUse use(selectStatement);
    BindText(selectStatement, 1, key);
    if (sqlite3_step(selectStatement) != SQLITE_ROW || ColumnText(selectStatement, 0) != kind) return defaultValue;
    std::optional<T> value = read(selectStatement);
    return value ? std::move(*value) : std::move(defaultValue);
}

bool SqlitePrefs::HasKey(std::string_view key) const
{
    StatementUse use(selectStatement);
    BindText(selectStatement, 1, key);
    return sqlite3_step(selectStatement) == SQLITE_ROW;
}

int SqlitePrefs::GetInt(std::string_view key, int defaultValue) const
{
    return ReadValue(key, "int", defaultValue, [](sqlite3_stmt* row) -> std::optional<int> {
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    });
}

float SqlitePrefs::GetFloat(std::string_view key, float defaultValue) const
{
    return ReadValue(key, "float", defaultValue, [](sqlite3_stmt* row) -> std::optional<float> {
        const int type = sqlite3_column_type(row, 1);
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
        return static_cast<float>(sqlite3_column_double(row, 1));
    });
}

std::string SqlitePrefs::GetString(std::string_view key, std::string_view defaultValue) const
{
    return ReadValue(key, "string", std::string(defaultValue), [](sqlite3_stmt* row) -> std::optional<std::string> {
        if (sqlite3_column_type(row, 1) != SQLITE_TEXT) return std::nullopt;
        return ColumnText(row, 1);
    });
}

std::vector<int> SqlitePrefs::GetIntArray(std::string_view key, std::vector<int> defaultValue) const
{
    return ReadValue(key, "int[]", std::move(defaultValue),
                     [](sqlite3_stmt* row) { return PrefsArrayCodec::DecodeInts(ColumnText(row, 1)); });
}

std::vector<float> SqlitePrefs::GetFloatArray(std::string_view key, std::vector<float> defaultValue) const
{
    return ReadValue(key, "float[]", std::move(defaultValue),
                     [](sqlite3_stmt* row) { return PrefsArrayCodec::DecodeFloats(ColumnText(row, 1)); });
}

std::vector<bool> SqlitePrefs::GetBoolArray(std::string_view key, std::vector<bool> defaultValue) const
{
    return ReadValue(key, "bool[]", std::move(defaultValue),
                     [](sqlite3_stmt* row) { return PrefsArrayCodec::DecodeBools(ColumnText(row, 1)); });
}

template <class Bind> void SqlitePrefs::WriteValue(std::string_view key, std::string_view kind, Bind bind)
{
    StatementUse use(upsertStatement);
    BindText(upsertStatement, 1, key);
    BindText(upsertStatement, 2, kind);
    bind(upsertStatement);
    Step(upsertStatement, key);
}

void SqlitePrefs::WriteText(std::string_view key, std::string_view kind, const std::string& text)
{
    WriteValue(key, kind, [&text](sqlite3_stmt* s) { BindText(s, 3, text); });
}

void SqlitePrefs::SetInt(std::string_view key, int value)
{
    WriteValue(key, "int", [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void SqlitePrefs::SetFloat(std::string_view key, float value)
{
    WriteValue(key, "float", [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value)
{
    WriteValue(key, "string", [value](sqlite3_stmt* s) { BindText(s, 3, value); });
}

void SqlitePrefs::SetIntArray(std::string_view key, const std::vector<int>& value)
{
    WriteText(key, "int[]", PrefsArrayCodec::Encode(value));
}

void SqlitePrefs::SetFloatArray(std::string_view key, const std::vector<float>& value)
{
    WriteText(key, "float[]", PrefsArrayCodec::Encode(value));
}

void SqlitePrefs::SetBoolArray(std::string_view key, const std::vector<bool>& value)
{
    WriteText(key, "bool[]", PrefsArrayCodec::Encode(value));
}

void SqlitePrefs::DeleteKey(std::string_view key)
{
    StatementUse use(deleteStatement);
    BindText(deleteStatement, 1, key);
    Step(deleteStatement, key);
}

void SqlitePrefs::DeleteAll()
{
    StatementUse use(deleteAllStatement);
    Step(deleteAllStatement, "every key");
}

void SqlitePrefs::Step(sqlite3_stmt* statement, std::string_view what)
{
    const int code = sqlite3_step(statement);
    if (code != SQLITE_DONE) {
        Log::Error("prefs: writing " + std::string(what) + " failed: " + sqlite3_errmsg(db));
    }
}

void SqlitePrefs::Checkpoint()
{
    if (persistent) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace dh
