/*
 * Keeps one best-run ghost per scene in a SQLite file, or in an in-memory database when that file
 * cannot be used. The constructor prepares the statements and later calls reuse them, so they are
 * finalized before the connection closes. Offer reads the present ghost, asks the caller whether
 * the new one wins and writes it, all in one transaction.
 */
#include "platform/store/SqliteGhostStore.h"

#include <sqlite3.h>

#include <set>

#include "platform/log/Log.h"
#include "platform/store/SqliteStatement.h"

namespace dh {

namespace {

using sqlite::BindText;
using sqlite::ColumnText;
using sqlite::StatementUse;

constexpr const char* kSchema = SqliteGhostStore::kTableSchema;

const std::set<std::string> kColumns{"scene", "car", "levels", "distance", "seconds", "version", "samples"};

// An empty set means no ghosts table yet or a query that failed; Open goes on to the schema in
// both cases.
std::set<std::string> GhostColumns(sqlite3* db)
{
    std::set<std::string> columns;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('ghosts')", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) columns.insert(ColumnText(statement, 0));
    }
    sqlite3_finalize(statement);
    return columns;
}

// Column numbers follow selectStatement, which leaves scene out: car is 0 and samples is 5.
GhostRecord ReadRow(sqlite3_stmt* row, std::string_view scene)
{
    GhostRecord record;
    record.scene = scene;
    record.car = sqlite3_column_int(row, 0);
    record.levels = ColumnText(row, 1);
    record.distance = sqlite3_column_double(row, 2);
    record.seconds = sqlite3_column_double(row, 3);
    record.version = sqlite3_column_int(row, 4);
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(row, 5));
    const int size = sqlite3_column_bytes(row, 5);
    if (bytes && size > 0) record.samples.assign(bytes, bytes + size);
    return record;
}

} // namespace

SqliteGhostStore::SqliteGhostStore(const std::string& path)
{
    std::string reason;
    if (Open(path, reason)) {
        persistent = true;
        return;
    }
    Log::Error("ghosts: cannot use " + path + " (" + reason + "); best runs are kept in memory only");
    // A failed Open can leave a connection and some statements behind, which must go before db is
    // used again.
    Close();
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    PrepareStatements();
}

SqliteGhostStore::~SqliteGhostStore() { Close(); }

bool SqliteGhostStore::Open(const std::string& path, std::string& reason)
{
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        reason = sqlite3_errstr(code);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    // Compared before the schema runs, and by name alone, so column order does not matter.
    const std::set<std::string> columns = GhostColumns(db);
    if (!columns.empty() && columns != kColumns) {
        reason = "its ghosts table has other columns";
        return false;
    }
    // SQLite allocates this message, so it is copied into reason and then freed with sqlite3_free.
    char* error = nullptr;
    code = sqlite3_exec(db, kSchema, nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        reason = error ? error : sqlite3_errstr(code);
        sqlite3_free(error);
        return false;
    }
    // The prefs connection checkpoints at scene loads; an automatic one here would stall a frame.
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;", nullptr, nullptr, nullptr);
    // Comes after the schema, since SQLite cannot compile a statement on ghosts until the table
    // exists.
    if (!PrepareStatements()) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

bool SqliteGhostStore::PrepareStatements()
{
    auto prepare = [this](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    };
    return prepare("BEGIN IMMEDIATE", &beginStatement) && prepare("COMMIT", &commitStatement) &&
           prepare("ROLLBACK", &rollbackStatement) &&
           prepare("SELECT car, levels, distance, seconds, version, samples FROM ghosts WHERE scene = ?1",
                   &selectStatement) &&
           prepare("INSERT OR REPLACE INTO ghosts(scene, car, levels, distance, seconds, version, samples) "
                   "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                   &upsertStatement) &&
           prepare("DELETE FROM ghosts WHERE scene = ?1", &deleteStatement);
}

// sqlite3_close refuses while a statement is left, so those go first. The nulls let the destructor
// call this again after the constructor did.
void SqliteGhostStore::Close()
{
    for (sqlite3_stmt** statement : {&beginStatement, &commitStatement, &rollbackStatement, &selectStatement,
                                     &upsertStatement, &deleteStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
}

// Nothing comes back both for a scene without a ghost and for a failed read.
std::optional<GhostRecord> SqliteGhostStore::Load(std::string_view scene) const
{
    if (!selectStatement) return std::nullopt;
    StatementUse use(selectStatement);
    BindText(selectStatement, 1, scene);
    if (sqlite3_step(selectStatement) != SQLITE_ROW) return std::nullopt;
    return ReadRow(selectStatement, scene);
}

// BEGIN IMMEDIATE takes the write lock before the load, so no other connection can change the
// ghost between comparison and write. replaces runs under that lock and must not call Offer on
// this store, as transactions do not nest. False means the old ghost stayed or a step failed.
bool SqliteGhostStore::Offer(const GhostRecord& record, const Replaces& replaces)
{
    if (!beginStatement || !Run(beginStatement, "the ghost of " + record.scene)) return false;
    const bool replacing = replaces(Load(record.scene));
    if (replacing && !Write(record)) {
        Run(rollbackStatement, "the ghost of " + record.scene);
        return false;
    }
    // Runs even when nothing was written, to end the transaction. A failed commit can leave it
    // open, and the next BEGIN would then fail, hence the rollback.
    if (!Run(commitStatement, "the ghost of " + record.scene)) {
        Run(rollbackStatement, "the ghost of " + record.scene);
        return false;
    }
    return replacing;
}

bool SqliteGhostStore::Write(const GhostRecord& record)
{
    StatementUse use(upsertStatement);
    BindText(upsertStatement, 1, record.scene);
    sqlite3_bind_int(upsertStatement, 2, record.car);
    BindText(upsertStatement, 3, record.levels);
    sqlite3_bind_double(upsertStatement, 4, record.distance);
    sqlite3_bind_double(upsertStatement, 5, record.seconds);
    sqlite3_bind_int(upsertStatement, 6, record.version);
    // The samples are used in place, not copied; record outlives the step in Run.
    sqlite3_bind_blob(upsertStatement, 7, record.samples.data(), static_cast<int>(record.samples.size()),
                      SQLITE_STATIC);
    return Run(upsertStatement, "the ghost of " + record.scene);
}

// A scene without a ghost deletes no row and still counts as success.
void SqliteGhostStore::Drop(std::string_view scene)
{
    if (!deleteStatement) return;
    StatementUse use(deleteStatement);
    BindText(deleteStatement, 1, scene);
    Run(deleteStatement, "dropping the ghost of " + std::string(scene));
}

// For statements that give no rows: SQLITE_ROW would count as a failure. The reset comes before
// either return, so the statement can run again.
bool SqliteGhostStore::Run(sqlite3_stmt* statement, std::string_view what)
{
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code == SQLITE_DONE) return true;
    // Once: a full disk would otherwise say it at every run's end.
    if (!writeFailureLogged) {
        Log::Error("ghosts: writing " + std::string(what) + " failed: " + sqlite3_errmsg(db) +
                   "; later failures are not logged");
    }
    writeFailureLogged = true;
    return false;
}

} // namespace dh
