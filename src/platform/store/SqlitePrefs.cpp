/*
 * Keeps typed key/value pairs in an SQLite file, or in an in-memory database when the file cannot
 * serve. The constructor opens, checks and repairs the file and settles which of the two the
 * connection and its prepared statements belong to. Getters go through ReadValue, which compares
 * the stored kind before converting. Sets and deletes become a Change that Write passes to Apply;
 * changes of an open transaction also wait in pending. When a write or commit fails,
 * KeepInMemoryFromNowOn swaps the database and replays pending into it.
 */
#include "platform/store/SqlitePrefs.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/store/PrefsArrayCodec.h"
#include "platform/store/PrefsRepair.h"
#include "platform/store/SqliteFiles.h"
#include "platform/store/SqliteStatement.h"

namespace dh {

namespace {

using sqlite::BindText;
using sqlite::ColumnText;
using sqlite::FileUri;
using sqlite::QueryText;
using sqlite::StatementUse;

// Extended result codes carry the primary code in their low byte: 779 (SQLITE_CORRUPT_INDEX) &
// 0xff gives 11, SQLITE_CORRUPT. Comparing the full code would miss such variants.
bool IsDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// SQLite's words, plus the system's when a system call failed ("disk I/O error: File too large").
std::string WriteError(sqlite3* db)
{
    std::string reason = sqlite3_errmsg(db);
    if (const int error = sqlite3_system_errno(db); error != 0) reason += std::string(": ") + std::strerror(error);
    return reason;
}

std::string FreeAsideName(const std::string& path)
{
    // Counts up to an unused name, so earlier damaged stores are kept: with .damaged-1 and
    // .damaged-2 present the answer ends in .damaged-3.
    for (int n = 1;; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Copies the whole database behind source into a new in-memory one; null when it cannot be read.
sqlite3* CopyIntoMemory(sqlite3* source)
{
    sqlite3* memory = nullptr;
    if (!source || sqlite3_open(":memory:", &memory) != SQLITE_OK) {
        sqlite3_close(memory);
        return nullptr;
    }
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", source, "main");
    // A step of -1 copies all pages in one call, and only SQLITE_DONE means the copy is complete.
    // A busy or failing source therefore yields null and not half a store.
    const bool copied = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    if (!copied) {
        sqlite3_close(memory);
        return nullptr;
    }
    return memory;
}

// The file's values, read without writing a byte next to it. A folder we cannot write
// may not take the shared-memory file a journal needs; the last try reads the main file
// alone, as it was at the last checkpoint.
sqlite3* CopyFileIntoMemory(const std::string& path)
{
    // Order matters: the plain read also sees commits still in the -wal file, which immutable=1
    // ignores along with locks.
    const std::pair<std::string, int> tries[] = {
        {path, SQLITE_OPEN_READONLY},
        {FileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    for (const auto& [name, flags] : tries) {
        sqlite3* file = nullptr;
        sqlite3* memory = nullptr;
        if (sqlite3_open_v2(name.c_str(), &file, flags, nullptr) == SQLITE_OK) memory = CopyIntoMemory(file);
        sqlite3_close(file);
        if (memory) return memory;
    }
    return nullptr;
}

} // namespace

SqlitePrefs::SqlitePrefs(std::string file, Recovery recover) : path(std::move(file))
{
    std::string reason;
    OpenResult result = OpenFile(reason);
    // At most two rounds. Round 0 moves the damaged file away and offers recovery; if the restored
    // file is damaged too, round 1 moves that away, skips recovery and opens a fresh store.
    for (int attempt = 0; result == OpenResult::Damaged && attempt < 2; ++attempt) {
        if (!MoveAside(reason)) break;
        const std::optional<std::string> recovered = attempt == 0 && recover ? recover(path, movedAside) : std::nullopt;
        if (!recovered) Log::Warning("prefs: starting a fresh store at " + path);
        result = OpenFile(reason);
        if (!recovered) break;
        // Set only once the restored file has opened without damage. Unwritable counts too,
        // because its values are still carried into memory below.
        if (result != OpenResult::Damaged) restoredBackupTime = *recovered;
    }
    switch (result) {
    case OpenResult::Ok: persistent = true; return;
    case OpenResult::Unwritable:
        Log::Error("prefs: cannot save to " + path + " (" + reason +
                   "); the game plays on with the saved progress, and what changes is kept in memory only");
        OpenInMemory(CopyFileIntoMemory(path));
        return;
    // Damaged ends here when the file could not be moved aside or its replacement is damaged as
    // well; Unavailable when no file existed before the open.
    default:
        Log::Error("prefs: cannot open " + path + " (" + reason + "); progress is kept in memory only");
        OpenInMemory(Exists(path) ? CopyFileIntoMemory(path) : nullptr);
        return;
    }
}

SqlitePrefs::~SqlitePrefs() { Close(); }

SqlitePrefs::OpenResult SqlitePrefs::OpenFile(std::string& reason)
{
    Close();
    // Asked before the open, because SQLITE_OPEN_CREATE may make the file and its earlier absence
    // could no longer be told.
    const bool existed = Exists(path);
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        reason = sqlite3_errstr(code);
        return existed ? OpenResult::Unwritable : OpenResult::Unavailable;
    }
    sqlite3_busy_timeout(db, 2000);
    // Check before anything writes, so a damaged file is moved aside exactly as it was found.
    const std::string check = QueryText(db, "PRAGMA quick_check", code);
    if (code == SQLITE_OK && check != "ok") code = SQLITE_CORRUPT;
    if (code != SQLITE_OK) {
        reason = code == SQLITE_CORRUPT && !check.empty() ? "failed its integrity check" : WriteError(db);
        if (IsDamage(code)) return OpenResult::Damaged;
        return existed ? OpenResult::Unwritable : OpenResult::Unavailable;
    }
    std::error_code sizeError;
    if (existed && std::filesystem::file_size(path, sizeError) == 0 && !sizeError) {
        Log::Warning("prefs: " + path + " was empty; starting a fresh store");
    }
    const OpenResult prepared = PrepareDatabase(reason);
    if (prepared != OpenResult::Ok) return prepared;
    const std::string mode = QueryText(db, "PRAGMA journal_mode=WAL", code);
    if (code != SQLITE_OK || mode != "wal") {
        reason = code != SQLITE_OK ? sqlite3_errmsg(db) : "the file system cannot hold a write-ahead log";
        return OpenResult::Unwritable;
    }
    Exec(db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;");
    return OpenResult::Ok;
}

// Repairs what can be kept, in one transaction, then prepares the statements.
SqlitePrefs::OpenResult SqlitePrefs::PrepareDatabase(std::string& reason)
{
    std::vector<std::string> notes;
    // IMMEDIATE takes the write lock up front, so a read-only file fails here, before any repair
    // has begun.
    PrefsRepair::Result result = Exec(db, "BEGIN IMMEDIATE") ? PrefsRepair::Result::Ok : PrefsRepair::Result::Failed;
    if (result == PrefsRepair::Result::Ok) result = PrefsRepair::Schema(db, kSchemaVersion, notes, reason);
    if (result == PrefsRepair::Result::Ok) result = PrefsRepair::Rows(db, kSchemaVersion, notes, reason);
    if (result == PrefsRepair::Result::Ok && !Exec(db, "COMMIT")) result = PrefsRepair::Result::Failed;
    if (result != PrefsRepair::Result::Ok) {
        // Taken before the ROLLBACK, which would overwrite the connection's error state.
        const int code = sqlite3_extended_errcode(db);
        if (result == PrefsRepair::Result::Failed) reason = WriteError(db);
        // Some errors, such as a full disk, can make SQLite roll back by itself; another ROLLBACK
        // would then fail, so autocommit is asked first.
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
        return result == PrefsRepair::Result::Unusable || IsDamage(code) ? OpenResult::Damaged : OpenResult::Unwritable;
    }
    // Logged only after the COMMIT, so the log does not report repairs that were rolled back.
    for (const std::string& note : notes) Log::Warning(note);
    if (!PrepareStatements()) {
        reason = sqlite3_errmsg(db);
        return OpenResult::Unwritable;
    }
    return OpenResult::Ok;
}

// Stops at the first statement that fails; those already prepared are released by Close. The
// upsert relies on key being unique, since INSERT OR REPLACE replaces a row only on such a
// conflict.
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

// Values from here on live in memory: copy's (when there is one that still has the shape
// we need), else none.
void SqlitePrefs::OpenInMemory(sqlite3* copy)
{
    Close();
    persistent = false;
    std::string reason;
    db = copy;
    if (db && PrepareDatabase(reason) == OpenResult::Ok) return;
    if (db) Log::Error("prefs: the copy of " + path + " cannot be used (" + reason + "); starting with no progress");
    Close();
    sqlite3_open(":memory:", &db);
    PrepareDatabase(reason);
}

void SqlitePrefs::Close()
{
    // Statements go before the connection, because sqlite3_close refuses while any are left.
    // Finalizing null does nothing, so Close also suits a half-finished open and repeated calls.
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
    // The journal belongs to the damaged file; a fresh store must not replay it.
    for (const char* suffix : {"-wal", "-shm"}) {
        // A failure here is ignored, since either file may be absent.
        std::filesystem::rename(path + suffix, aside + suffix, error);
    }
    movedAside = aside;
    Log::Error("prefs: " + path + " is damaged (" + reason + "); moved to " + aside);
    return true;
}

// The file took no more writes: play on from a copy of what it holds, plus the writes of
// the change that failed, so nothing the game has set is read back wrong.
void SqlitePrefs::KeepInMemoryFromNowOn(const std::string& reason)
{
    // Undoes what the open transaction has written, so the copy holds committed values only. If a
    // transaction sets one key and fails on a second, the first is rolled back here and both are
    // applied below.
    if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    sqlite3* copy = CopyIntoMemory(db);
    Log::Error("prefs: cannot save to " + path + " (" + reason +
               "); the game plays on, and what changes from now on is kept in memory only");
    OpenInMemory(copy ? copy : CopyFileIntoMemory(path));
    // Must follow OpenInMemory, because Apply uses the statements prepared there. Replaying in the
    // original order lets the last write of a key win.
    for (const Change& change : pending) Apply(change);
    pending.clear();
}

template <class T, class Read>
T SqlitePrefs::ReadValue(std::string_view key, std::string_view kind, T defaultValue, Read read) const
{
    // The getters share selectStatement, so it must be reset on each return; a read left open
    // would also keep its snapshot and hold back checkpoints.
    StatementUse use(selectStatement);
    BindText(selectStatement, 1, key);
    if (sqlite3_step(selectStatement) != SQLITE_ROW) return defaultValue;
    if (const std::string stored = ColumnText(selectStatement, 0); stored != kind) {
        // Once per key: the value stays, and the next write of the key replaces it.
        if (kindWarnings.insert(std::string(key)).second) {
            Log::Warning("prefs: '" + std::string(key) + "' holds " + stored + ", not the " + std::string(kind) +
                         " read here; using the default");
        }
        return defaultValue;
    }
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
        // SQLite integers have 64 bits. A stored 3000000000 exceeds 2147483647 and gives the
        // default, where a bare cast would give -1294967296.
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

// Copies key and kind into the Change, because the caller's views may be gone by the time pending
// is replayed.
void SqlitePrefs::Put(std::string_view key, std::string_view kind, Value value)
{
    Write({Change::Op::Put, std::string(key), std::string(kind), std::move(value)});
}

void SqlitePrefs::SetInt(std::string_view key, int value) { Put(key, "int", static_cast<long long>(value)); }

// A finite float converts to double exactly, so GetFloat's cast returns the value that was set.
void SqlitePrefs::SetFloat(std::string_view key, float value) { Put(key, "float", static_cast<double>(value)); }

void SqlitePrefs::SetString(std::string_view key, std::string_view value) { Put(key, "string", std::string(value)); }

void SqlitePrefs::SetIntArray(std::string_view key, const std::vector<int>& value)
{
    Put(key, "int[]", PrefsArrayCodec::Encode(value));
}

void SqlitePrefs::SetFloatArray(std::string_view key, const std::vector<float>& value)
{
    Put(key, "float[]", PrefsArrayCodec::Encode(value));
}

void SqlitePrefs::SetBoolArray(std::string_view key, const std::vector<bool>& value)
{
    Put(key, "bool[]", PrefsArrayCodec::Encode(value));
}

void SqlitePrefs::DeleteKey(std::string_view key) { Write({Change::Op::Delete, std::string(key), {}, {}}); }

void SqlitePrefs::DeleteAll() { Write({Change::Op::DeleteAll, {}, {}, {}}); }

void SqlitePrefs::Write(Change change)
{
    if (!persistent) {
        if (Apply(change) != SQLITE_DONE) Log::Error("prefs: keeping " + change.key + " failed: " + sqlite3_errmsg(db));
        return;
    }
    const bool inTransaction = transactionDepth > 0;
    // The SQL transaction starts with the first write and not in BeginTransaction, so one without
    // writes never locks the file. Autocommit still being on means no BEGIN has been issued yet.
    if (inTransaction && sqlite3_get_autocommit(db) && !Exec(db, "BEGIN")) {
        pending.push_back(std::move(change));
        KeepInMemoryFromNowOn(WriteError(db));
        return;
    }
    const int code = Apply(change);
    // Queued after Apply, which still needs the change, and before the switch to memory, which
    // replays it. A lone write that succeeds needs no queueing.
    if (inTransaction || code != SQLITE_DONE) pending.push_back(std::move(change));
    if (code != SQLITE_DONE) {
        KeepInMemoryFromNowOn(WriteError(db));
        return;
    }
    Wrote();
}

void SqlitePrefs::Wrote()
{
    // Counts each statement and each commit: a transaction with three writes adds four.
    ++writes;
    if (onWrite) onWrite(writes);
}

// Returns SQLITE_DONE on success. The bound texts are not copied (SQLITE_STATIC), so change must
// live until the step is done; StatementUse then clears the bindings.
int SqlitePrefs::Apply(const Change& change)
{
    sqlite3_stmt* statement = change.op == Change::Op::Put      ? upsertStatement
                              : change.op == Change::Op::Delete ? deleteStatement
                                                                : deleteAllStatement;
    StatementUse use(statement);
    if (change.op != Change::Op::DeleteAll) BindText(statement, 1, change.key);
    if (change.op == Change::Op::Put) {
        BindText(statement, 2, change.kind);
        std::visit(
            [statement](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, long long>) sqlite3_bind_int64(statement, 3, value);
                else if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(statement, 3, value);
                else if constexpr (std::is_same_v<T, std::string>) BindText(statement, 3, value);
            },
            change.value);
    }
    return sqlite3_step(statement);
}

void SqlitePrefs::BeginTransaction() { ++transactionDepth; }

void SqlitePrefs::CommitTransaction()
{
    // Only the outermost call commits: from depth 2 the first leaves 1 and returns, the second
    // reaches 0 and goes on. A call without a matching begin stops before the decrement.
    if (transactionDepth == 0 || --transactionDepth > 0) return;
    const bool committing = persistent && !sqlite3_get_autocommit(db);
    // pending still holds the whole transaction here, so after a failed COMMIT its writes can be
    // replayed in memory.
    if (committing && !Exec(db, "COMMIT")) {
        KeepInMemoryFromNowOn(WriteError(db));
        return;
    }
    pending.clear();
    if (committing) Wrote();
}

void SqlitePrefs::Checkpoint()
{
    // PASSIVE waits for neither readers nor writers. What it cannot move stays in the journal for
    // a later checkpoint, so the result is not looked at.
    if (persistent) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace dh
