/*
 * Decides whether a saved-progress file can be taken over and copies its rows into memory if so.
 * Read runs its checks in a fixed order, and the later ones lean on the earlier: file size,
 * integrity, schema, version, then the rows, which are read by column number from the layout the
 * schema check confirmed. The first failure puts its reason in the shared error string and ends
 * the read, so a caller gets the whole contents or none.
 */
#include "platform/store/SaveFileCheck.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "platform/store/PrefsArrayCodec.h"
#include "platform/store/SqlitePrefs.h"
#include "platform/store/SqliteFiles.h"
#include "platform/store/SqliteStatement.h"

namespace dh {

namespace {

namespace fs = std::filesystem;
using sqlite::ColumnText;

// Both row readers accept exactly 100000 rows: ReadPrefs tests after adding, so row 100001 ends
// it, and ReadGhosts tests before adding.
constexpr size_t kMaxRows = 100000;
constexpr int kMaxKeyBytes = 256;
constexpr int kMaxValueBytes = 1 << 20;

// sqlite3_close refuses a connection that still has statements, so the helpers finalize theirs on
// return, before Read lets the connection go.
struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// A failed prepare gives a null statement. Stepping null returns SQLITE_MISUSE, not SQLITE_DONE,
// so CheckSchema, ReadPrefs and ReadGhosts report a failure instead of an empty table.
Statement Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
}

// Every object a store may hold, with the table it belongs to; the columns of each table
// as name:TYPE:notnull:pk, in order.
const std::map<std::string, std::pair<std::string, std::string>>& KnownObjects()
{
    // SQLite itself makes the sqlite_autoindex entries for the TEXT primary keys, so without them
    // here an ordinary store would be refused.
    static const std::map<std::string, std::pair<std::string, std::string>> objects = {
        {"prefs", {"table", "prefs"}},
        {"meta", {"table", "meta"}},
        {"ghosts", {"table", "ghosts"}},
        {"sqlite_autoindex_prefs_1", {"index", "prefs"}},
        {"sqlite_autoindex_meta_1", {"index", "meta"}},
        {"sqlite_autoindex_ghosts_1", {"index", "ghosts"}},
    };
    return objects;
}

const std::map<std::string, std::string>& KnownColumns()
{
    // A key declared TEXT PRIMARY KEY reads key:TEXT:0:1, since SQLite does not mark it NOT NULL
    // by itself. A column without a type leaves its place empty, as in value::0:0.
    static const std::map<std::string, std::string> columns = {
        {"prefs", "key:TEXT:0:1,kind:TEXT:1:0,value::0:0"},
        {"meta", "key:TEXT:0:1,value::0:0"},
        {"ghosts", "scene:TEXT:0:1,car:INTEGER:0:0,levels:TEXT:0:0,distance:REAL:0:0,seconds:REAL:0:0,"
                   "version:INTEGER:0:0,samples:BLOB:0:0"},
    };
    return columns;
}

bool CheckFile(const std::string& file, std::string& error)
{
    std::error_code failure;
    const fs::file_status status = fs::status(file, failure);
    if (failure || !fs::exists(status)) {
        error = "no such file";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = "not a regular file";
        return false;
    }
    // A file of exactly 64 MB, 67108864 bytes, still passes. The message rounds down: 200000000
    // bytes reads as 190 MB.
    const std::uintmax_t size = fs::file_size(file, failure);
    if (failure || size > SaveFileCheck::kMaxBytes) {
        error = failure ? failure.message() : "it is " + std::to_string(size >> 20) + " MB, larger than any saved progress";
        return false;
    }
    return true;
}

bool CheckIntegrity(sqlite3* db, std::string& error)
{
    int code = SQLITE_OK;
    const std::string check = sqlite::QueryText(db, "PRAGMA integrity_check", code);
    // The low byte of an extended result code is its primary code: 266, a failed read, gives 10,
    // SQLITE_IOERR.
    if ((code & 0xff) == SQLITE_NOTADB) error = "not a SQLite database";
    else if (code != SQLITE_OK) error = sqlite3_errmsg(db);
    else if (check != "ok") error = "the database is damaged (" + check + ")";
    return code == SQLITE_OK && check == "ok";
}

// Builds the text that CheckSchema compares with KnownColumns. table_xinfo also lists hidden and
// generated columns, which table_info leaves out.
std::string ColumnsOf(sqlite3* db, const std::string& table)
{
    Statement statement = Prepare(db, "SELECT name, upper(type), \"notnull\", pk, hidden, dflt_value IS NULL "
                                      "FROM pragma_table_xinfo(?1) ORDER BY cid");
    sqlite::BindText(statement.get(), 1, table);
    std::string columns;
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        // Column 5 is 1 when there is no default. A hidden or generated column, or one with a
        // default, gives "?", which equals no known layout.
        if (sqlite3_column_int(statement.get(), 4) != 0 || sqlite3_column_int(statement.get(), 5) == 0) return "?";
        if (!columns.empty()) columns += ',';
        columns += ColumnText(statement.get(), 0) + ':' + ColumnText(statement.get(), 1) + ':' +
                   ColumnText(statement.get(), 2) + ':' + ColumnText(statement.get(), 3);
    }
    return columns;
}

// Only the store's own tables, laid out as it makes them: no view, trigger, index or
// virtual table that could run anything or change what a read gives.
bool CheckSchema(sqlite3* db, bool& hasGhosts, std::string& error)
{
    Statement statement = Prepare(db, "SELECT type, name, tbl_name, sql LIKE 'CREATE TABLE %' FROM sqlite_schema");
    bool hasPrefs = false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const std::string type = ColumnText(statement.get(), 0), name = ColumnText(statement.get(), 1);
        const auto known = KnownObjects().find(name);
        // A virtual table also has type 'table', but its SQL starts with CREATE VIRTUAL TABLE.
        // Automatic indexes have no SQL, so only tables are tested.
        const bool plainTable = type != "table" || sqlite3_column_int(statement.get(), 3) == 1;
        // The end test comes first, as known->second needs a match. Type and owning table must
        // agree too, so a view named prefs is refused.
        if (known == KnownObjects().end() || known->second != std::pair(type, ColumnText(statement.get(), 2)) || !plainTable) {
            error = "it holds a " + type + " '" + name + "' that saved progress never has";
            return false;
        }
        if (type != "table") continue;
        if (ColumnsOf(db, name) != KnownColumns().at(name)) {
            error = "its " + name + " table has other columns than saved progress";
            return false;
        }
        hasPrefs = hasPrefs || name == "prefs";
        hasGhosts = hasGhosts || name == "ghosts";
    }
    // Any end but SQLITE_DONE means the schema was not read through, so what was found does not
    // count. Only prefs is required; meta and ghosts may be absent.
    if (step != SQLITE_DONE) error = sqlite3_errmsg(db);
    else if (!hasPrefs) error = "it holds no prefs table";
    return step == SQLITE_DONE && hasPrefs;
}

// Runs after CheckSchema: with no meta table the prepare fails, and that null statement is
// accepted here rather than reported.
bool CheckVersion(sqlite3* db, std::string& error)
{
    Statement statement = Prepare(db, "SELECT value FROM meta WHERE key = 'schemaVersion'");
    // A store without a meta table (or row) is version 1.
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return true;
    // The type is tested first because SQLite would read the text '2x' as 2. A version stored as
    // text is refused even when its digits are in range.
    const bool known = sqlite3_column_type(statement.get(), 0) == SQLITE_INTEGER &&
                       sqlite3_column_int64(statement.get(), 0) >= 1 &&
                       sqlite3_column_int64(statement.get(), 0) <= SqlitePrefs::kSchemaVersion;
    if (!known) error = "its schema version " + ColumnText(statement.get(), 0) + " is not one this game knows";
    return known;
}

// A SQLite column can hold another type than it declares, and sqlite3_column_int64 would turn
// 'abc' into 0. Both bounds are included.
bool IsIntIn(sqlite3_stmt* row, int column, int64_t low, int64_t high)
{
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER) return false;
    const int64_t value = sqlite3_column_int64(row, column);
    return value >= low && value <= high;
}

// A whole number may be stored as INTEGER, so both number types pass. With a limit of 1e9, -1e9
// passes and 1000000001 does not.
bool IsFiniteNumber(sqlite3_stmt* row, int column, double limit)
{
    const int type = sqlite3_column_type(row, column);
    return (type == SQLITE_FLOAT || type == SQLITE_INTEGER) && std::isfinite(sqlite3_column_double(row, column)) &&
           std::abs(sqlite3_column_double(row, column)) <= limit;
}

bool IsText(sqlite3_stmt* row, int column, int maxBytes)
{
    return sqlite3_column_type(row, column) == SQLITE_TEXT && sqlite3_column_bytes(row, column) <= maxBytes;
}

// A value the kind can hold, read the way the store reads it.
std::optional<std::variant<int64_t, double, std::string>> ValueOfKind(sqlite3_stmt* row, const std::string& kind)
{
    constexpr int intMin = std::numeric_limits<int>::min(), intMax = std::numeric_limits<int>::max();
    if (kind == "int") {
        if (IsIntIn(row, 2, intMin, intMax)) return sqlite3_column_int64(row, 2);
        return std::nullopt;
    }
    if (kind == "float") {
        // The limit is the largest float, about 3.4e38, so 1e39 is refused although a double holds
        // it.
        if (IsFiniteNumber(row, 2, std::numeric_limits<float>::max())) return sqlite3_column_double(row, 2);
        return std::nullopt;
    }
    if (!IsText(row, 2, kMaxValueBytes)) return std::nullopt;
    std::string text = ColumnText(row, 2);
    // Only the decoder of the row's own kind runs, just to see that it succeeds; the text is
    // returned as stored.
    const bool decodes = kind == "string" || (kind == "int[]" && PrefsArrayCodec::DecodeInts(text)) ||
                         (kind == "float[]" && PrefsArrayCodec::DecodeFloats(text)) ||
                         (kind == "bool[]" && PrefsArrayCodec::DecodeBools(text));
    if (!decodes) return std::nullopt;
    return text;
}

bool ReadPrefs(sqlite3* db, std::vector<SaveFileCheck::PrefsRow>& rows, std::string& error)
{
    Statement statement = Prepare(db, "SELECT key, kind, value FROM prefs");
    sqlite3_stmt* row = statement.get();
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(row)) == SQLITE_ROW) {
        // SQLite lets a TEXT primary key be NULL; the type test refuses that, and the byte count
        // refuses an empty key.
        if (!IsText(row, 0, kMaxKeyBytes) || sqlite3_column_bytes(row, 0) == 0) {
            error = "it holds a key that is not a short text";
            return false;
        }
        // A kind that is not text or is longer than 16 bytes becomes "?", which is not in the set
        // below.
        SaveFileCheck::PrefsRow entry{ColumnText(row, 0), IsText(row, 1, 16) ? ColumnText(row, 1) : "?", {}};
        static const std::set<std::string> kinds{"int", "float", "string", "int[]", "float[]", "bool[]"};
        if (!kinds.contains(entry.kind)) {
            error = "the kind of '" + entry.key + "' is not one the store knows";
            return false;
        }
        const auto value = ValueOfKind(row, entry.kind);
        if (!value) {
            error = "the value of '" + entry.key + "' is not a valid " + entry.kind;
            return false;
        }
        entry.value = *value;
        rows.push_back(std::move(entry));
        if (rows.size() > kMaxRows) {
            error = "it holds more values than saved progress has";
            return false;
        }
    }
    if (step != SQLITE_DONE) error = sqlite3_errmsg(db);
    return step == SQLITE_DONE;
}

bool ReadGhosts(sqlite3* db, std::vector<GhostRecord>& ghosts, std::string& error)
{
    Statement statement = Prepare(db, "SELECT scene, car, levels, distance, seconds, version, samples FROM ghosts");
    sqlite3_stmt* row = statement.get();
    constexpr int intMin = std::numeric_limits<int>::min(), intMax = std::numeric_limits<int>::max();
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(row)) == SQLITE_ROW) {
        const int samplesType = sqlite3_column_type(row, 6);
        // sqlite3_column_int keeps only the low 32 bits, so 4294967297 would load as car 1 without
        // the range test. NULL samples count 0 bytes and pass.
        const bool sound = IsText(row, 0, kMaxKeyBytes) && IsIntIn(row, 1, intMin, intMax) && IsText(row, 2, 4096) &&
                           IsFiniteNumber(row, 3, 1e9) && IsFiniteNumber(row, 4, 1e9) && IsIntIn(row, 5, intMin, intMax) &&
                           (samplesType == SQLITE_NULL || samplesType == SQLITE_BLOB) &&
                           sqlite3_column_bytes(row, 6) <= kMaxValueBytes;
        if (!sound || ghosts.size() >= kMaxRows) {
            error = "it holds a best-run ghost that is not valid";
            return false;
        }
        GhostRecord& ghost = ghosts.emplace_back();
        ghost.scene = ColumnText(row, 0);
        ghost.car = sqlite3_column_int(row, 1);
        ghost.levels = ColumnText(row, 2);
        ghost.distance = sqlite3_column_double(row, 3);
        ghost.seconds = sqlite3_column_double(row, 4);
        ghost.version = sqlite3_column_int(row, 5);
        // The pointer holds only until the next step, so the bytes are copied. It is null for NULL
        // and for an empty blob, and samples then stays empty.
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(row, 6));
        if (bytes) ghost.samples.assign(bytes, bytes + sqlite3_column_bytes(row, 6));
    }
    if (step != SQLITE_DONE) error = sqlite3_errmsg(db);
    return step == SQLITE_DONE;
}

} // namespace

std::optional<SaveFileCheck::Contents> SaveFileCheck::Read(const std::string& file, std::string& error)
{
    // The size first: a huge file is never opened.
    if (!CheckFile(file, error)) return std::nullopt;
    const std::unique_ptr<sqlite3, Closer> db(sqlite::OpenForReading(file, error));
    bool hasGhosts = false;
    if (!db || !CheckIntegrity(db.get(), error) || !CheckSchema(db.get(), hasGhosts, error) || !CheckVersion(db.get(), error)) {
        return std::nullopt;
    }
    Contents contents;
    if (!ReadPrefs(db.get(), contents.prefs, error)) return std::nullopt;
    // A file without a ghosts table gives an empty list, and importing it leaves the store with no
    // ghosts.
    if (hasGhosts && !ReadGhosts(db.get(), contents.ghosts, error)) return std::nullopt;
    return contents;
}

} // namespace dh
