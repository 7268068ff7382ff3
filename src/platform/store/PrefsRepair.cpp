/*
 * Repairs an opened SQLite preferences store in two passes. Schema comes first, since Rows needs
 * the prefs and meta tables with their columns, and its fixes find rows by key alone. Rows has
 * Judge decide whether each value stands, is rewritten or goes, and collects the changes as Fix
 * entries that Apply carries out after the scan. A Failed result leaves earlier changes in place,
 * for the caller's transaction to undo.
 */
#include "platform/store/PrefsRepair.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <variant>

#include "platform/store/PrefsArrayCodec.h"
#include "platform/store/SqliteStatement.h"

namespace dh {

namespace {

using sqlite::BindText;
using sqlite::ColumnText;
using Result = PrefsRepair::Result;

// IF NOT EXISTS leaves existing tables as they are, so this runs on new and old stores alike. The
// value column has no declared type, so SQLite keeps each value in the type it was bound with;
// hence Judge looks at the type row by row.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value);";

// Owns a prepared statement for the length of one query.
class Query {
public:
    // When prepare fails it leaves statement null, which sqlite3_finalize accepts.
    Query(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    ~Query() { sqlite3_finalize(statement); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool Ok() const { return code == SQLITE_OK; }
    sqlite3_stmt* operator*() const { return statement; }
    // Each call moves on one row, so read the columns of a row before calling it again.
    bool Row() { return Ok() && sqlite3_step(statement) == SQLITE_ROW; }

private:
    sqlite3_stmt* statement = nullptr;
    int code;
};

// Call this right after the failure: sqlite3_errmsg describes the latest call on the connection.
Result Fail(sqlite3* db, std::string& reason)
{
    reason = sqlite3_errmsg(db);
    return Result::Failed;
}

bool Exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

// "table", "view", ... or empty when nothing has that name.
std::string ObjectType(sqlite3* db, const char* name)
{
    // SQLite names ignore case, so a table called Prefs would clash with ours and has to be found
    // too.
    Query query(db, "SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE");
    if (!query.Ok()) return {};
    sqlite3_bind_text(*query, 1, name, -1, SQLITE_STATIC);
    return query.Row() ? ColumnText(*query, 0) : std::string();
}

bool HasColumns(sqlite3* db, const char* table, const std::set<std::string>& needed)
{
    Query query(db, "SELECT name FROM pragma_table_info(?1)");
    if (!query.Ok()) return false;
    sqlite3_bind_text(*query, 1, table, -1, SQLITE_STATIC);
    std::set<std::string> columns;
    while (query.Row()) columns.insert(ColumnText(*query, 0));
    // Extra columns do no harm; only a missing one fails the check.
    for (const auto& column : needed) {
        if (!columns.contains(column)) return false;
    }
    return true;
}

// A primary key or unique index on key alone; without one every write would add a row.
bool KeyIsUnique(sqlite3* db)
{
    // An index on key and kind together has two columns and does not count, as it would let the
    // same key in twice.
    Query query(db, "SELECT 1 FROM pragma_index_list('prefs') AS l WHERE l.\"unique\" = 1 AND "
                    "(SELECT count(*) FROM pragma_index_info(l.name)) = 1 AND "
                    "(SELECT name FROM pragma_index_info(l.name)) = 'key'");
    return query.Row();
}

long long CountRows(sqlite3* db, const char* table)
{
    // A table name cannot be bound as a parameter, so it is joined into the SQL; pass fixed names
    // only.
    Query query(db, (std::string("SELECT count(*) FROM ") + table).c_str());
    return query.Row() ? sqlite3_column_int64(*query, 0) : 0;
}

Result RebuildPrefs(sqlite3* db, std::vector<std::string>& notes, std::string& reason)
{
    const long long before = CountRows(db, "prefs");
    // Copying in rowid order with OR REPLACE lets the later row win: a=1, a=2, b=3 becomes a=2,
    // b=3, noted as 2 of 3 rows kept. Rows with a null key or kind are left out. The old table
    // goes only after the copy, and must go before the rename can take its name.
    if (!Exec(db, "DROP TABLE IF EXISTS prefs_rebuilt;"
                  "CREATE TABLE prefs_rebuilt(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                  "INSERT OR REPLACE INTO prefs_rebuilt SELECT key, kind, value FROM prefs "
                  "WHERE key IS NOT NULL AND kind IS NOT NULL ORDER BY rowid;"
                  "DROP TABLE prefs; ALTER TABLE prefs_rebuilt RENAME TO prefs;")) {
        return Fail(db, reason);
    }
    notes.push_back("prefs: the prefs table had no unique key; rebuilt it with the last value of each key (" +
                    std::to_string(CountRows(db, "prefs")) + " of " + std::to_string(before) + " rows kept)");
    return Result::Ok;
}

std::optional<int> StoredVersion(sqlite3* db)
{
    Query query(db, "SELECT value FROM meta WHERE key = 'schemaVersion'");
    // A version that is missing or not stored as an integer counts as none, and Rows then judges
    // the rows as usual.
    if (!query.Row() || sqlite3_column_type(*query, 0) != SQLITE_INTEGER) return std::nullopt;
    return static_cast<int>(sqlite3_column_int64(*query, 0));
}

// The start of a value for the log, with bytes that would garble a line shown as '?'.
std::string Preview(const std::string& text)
{
    constexpr size_t kLongest = 40;
    std::string shown = text.size() > kLongest ? text.substr(0, kLongest) + "..." : text;
    for (char& c : shown) {
        // Without the cast, bytes from 0x80 up are negative where char is signed, and UTF-8
        // letters would turn into '?'.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return "'" + shown + "'";
}

using Value = std::variant<long long, double, std::string>;

// The number must take up the whole text: "12" gives 12, while "12x", " 12" and an empty text give
// nothing.
template <class T> std::optional<T> ParseWhole(const std::string& text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

// SQLite integers have 64 bits but the game reads an int, so 3000000000, above the 32-bit limit of
// 2147483647, gives nothing.
std::optional<long long> AsInt(long long value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return value;
}

// What a value stored under kind should become: itself (nothing), a lossless rewrite, or
// no value at all (the row goes).
struct Verdict {
    bool keep = true;
    // Means something only while keep is true; empty then says the value stands as it is.
    std::optional<Value> rewrite;
};

// Reads the column's type before anything converts it: after a text read it is undefined.
Verdict Judge(const std::string& kind, sqlite3_stmt* row, int column)
{
    const int type = sqlite3_column_type(row, column);
    const long long whole = sqlite3_column_int64(row, column);
    const double number = sqlite3_column_double(row, column);
    const std::string text = type == SQLITE_NULL ? std::string() : ColumnText(row, column);
    // A conversion that gave nothing becomes the verdict to drop the row.
    const auto rewriteTo = [](std::optional<Value> value) { return value ? Verdict{true, value} : Verdict{false, {}}; };
    if (kind == "int") {
        if (type == SQLITE_INTEGER && AsInt(whole)) return {};
        if (type == SQLITE_FLOAT) {
            // The size limit keeps the cast below defined, since a double beyond the range of long
            // long must not be cast. 3.0 becomes 3 and 3.5 is dropped; 5e9 passes here but is then
            // refused by AsInt.
            const bool integral = std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 1e10;
            return rewriteTo(integral ? AsInt(static_cast<long long>(number)) : std::nullopt);
        }
        const std::optional<long long> parsed = type == SQLITE_TEXT ? ParseWhole<long long>(text) : std::nullopt;
        return rewriteTo(parsed ? AsInt(*parsed) : std::nullopt);
    }
    if (kind == "float") {
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return {};
        const std::optional<double> parsed = type == SQLITE_TEXT ? ParseWhole<double>(text) : std::nullopt;
        // from_chars also reads "inf" and "nan", which the isfinite test turns away.
        return rewriteTo(parsed && std::isfinite(*parsed) ? std::optional<Value>(*parsed) : std::nullopt);
    }
    if (kind == "string") {
        if (type == SQLITE_TEXT) return {};
        // A number is kept as the text SQLite gives for it, so 42 becomes '42'; a null or a blob
        // is dropped.
        return rewriteTo(type == SQLITE_INTEGER || type == SQLITE_FLOAT ? std::optional<Value>(text) : std::nullopt);
    }
    bool decodes = false;
    if (kind == "int[]") decodes = PrefsArrayCodec::DecodeInts(text).has_value();
    else if (kind == "float[]") decodes = PrefsArrayCodec::DecodeFloats(text).has_value();
    else if (kind == "bool[]") decodes = PrefsArrayCodec::DecodeBools(text).has_value();
    if (!decodes || type == SQLITE_NULL) return {false, {}};
    // A blob whose bytes decode, such as [1,2], is bound again as text.
    return type == SQLITE_TEXT ? Verdict{} : Verdict{true, Value(text)};
}

bool IsKnownKind(const std::string& kind)
{
    static const std::set<std::string> kinds{"int", "float", "string", "int[]", "float[]", "bool[]"};
    return kinds.contains(kind);
}

// No key stands for the rows whose key is NULL, and no rewrite means delete.
struct Fix {
    std::optional<std::string> key;
    std::optional<Value> rewrite;
};

bool Apply(sqlite3* db, const Fix& fix)
{
    // IS matches NULL where = would not. Without a key, ?1 stays unbound, which SQLite reads as
    // NULL, so one delete takes every row without a key; a second such fix finds none and still
    // succeeds.
    Query query(db, fix.rewrite ? "UPDATE prefs SET value = ?2 WHERE key IS ?1" : "DELETE FROM prefs WHERE key IS ?1");
    if (!query.Ok()) return false;
    if (fix.key) BindText(*query, 1, *fix.key);
    if (fix.rewrite) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The bind call sets the type SQLite stores, so the rewritten value passes Judge
                // the next time.
                if constexpr (std::is_same_v<T, long long>) sqlite3_bind_int64(*query, 2, value);
                else if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(*query, 2, value);
                else BindText(*query, 2, value);
            },
            *fix.rewrite);
    }
    return sqlite3_step(*query) == SQLITE_DONE;
}

} // namespace

Result PrefsRepair::Schema(sqlite3* db, int schemaVersion, std::vector<std::string>& notes, std::string& reason)
{
    const std::string prefsType = ObjectType(db, "prefs");
    // The checks that give Unusable come before any write, so such a store is handed back
    // unchanged.
    if (!prefsType.empty() && prefsType != "table") {
        reason = "prefs is a " + prefsType + ", not a table";
        return Result::Unusable;
    }
    if (prefsType == "table") {
        if (!HasColumns(db, "prefs", {"key", "kind", "value"})) {
            reason = "unexpected table layout";
            return Result::Unusable;
        }
        if (!KeyIsUnique(db)) {
            if (const Result rebuilt = RebuildPrefs(db, notes, reason); rebuilt != Result::Ok) return rebuilt;
        }
    }
    // The meta table holds only the version, which a store without one has as 1.
    const std::string metaType = ObjectType(db, "meta");
    if (!metaType.empty() && (metaType != "table" || !HasColumns(db, "meta", {"key", "value"}))) {
        // The type found doubles as the SQL keyword, giving DROP table meta or DROP view meta.
        if (!Exec(db, "DROP " + metaType + " meta")) return Fail(db, reason);
        notes.push_back("prefs: the meta table had the wrong shape; made it anew");
    }
    if (!Exec(db, kSchema)) return Fail(db, reason);
    // OR IGNORE keeps a version that is already stored; overwriting it would hide from Rows that
    // the store is newer.
    Query version(db, "INSERT OR IGNORE INTO meta(key, value) VALUES('schemaVersion', ?1)");
    if (!version.Ok()) return Fail(db, reason);
    sqlite3_bind_int(*version, 1, schemaVersion);
    if (sqlite3_step(*version) != SQLITE_DONE) return Fail(db, reason);
    return Result::Ok;
}

Result PrefsRepair::Rows(sqlite3* db, int schemaVersion, std::vector<std::string>& notes, std::string& reason)
{
    // A newer build may store kinds this one does not know; its rows are not ours to judge.
    if (const std::optional<int> stored = StoredVersion(db); stored && *stored > schemaVersion) {
        notes.push_back("prefs: the store is from a newer build (schema " + std::to_string(*stored) +
                        "); values this build cannot read are left as they are");
        return Result::Ok;
    }
    // The changes wait here until the block below has closed its SELECT, so no row is changed or
    // deleted under the running scan.
    std::vector<Fix> fixes;
    {
        Query rows(db, "SELECT key, kind, value, typeof(value) FROM prefs");
        if (!rows.Ok()) return Fail(db, reason);
        while (rows.Row()) {
            const bool nullKey = sqlite3_column_type(*rows, 0) == SQLITE_NULL;
            const std::string key = ColumnText(*rows, 0);
            const std::string kind = ColumnText(*rows, 1);
            const bool known = !nullKey && IsKnownKind(kind);
            // Unknown kinds must not reach Judge, which treats whatever is not int, float or
            // string as an array.
            const Verdict verdict = known ? Judge(kind, *rows, 2) : Verdict{false, {}};
            const std::string shown = "row '" + key + "' (" + kind + ")";
            // Read after Judge, because fetching the value as text may convert the column and
            // spoil its type.
            const std::string value = Preview(ColumnText(*rows, 2)) + " (" + ColumnText(*rows, 3) + ")";
            if (!known) {
                // SQLite allows NULL in a TEXT primary key, so rows without a key can turn up even
                // in a table made from kSchema.
                fixes.push_back({nullKey ? std::nullopt : std::optional(key), std::nullopt});
                notes.push_back("prefs: dropped " + shown + " holding " + value + ": " +
                                (nullKey ? "it has no key" : "not a kind the game stores"));
                continue;
            }
            if (!verdict.keep) {
                fixes.push_back({key, std::nullopt});
                notes.push_back("prefs: dropped " + shown + " holding " + value + ": it does not read as " + kind);
            } else if (verdict.rewrite) {
                fixes.push_back({key, verdict.rewrite});
                notes.push_back("prefs: " + shown + " held " + value + "; kept it, rewritten as " + kind);
            }
        }
    }
    for (const Fix& fix : fixes) {
        // One refused change ends the pass; the notes already added then describe repairs that
        // must not be logged as done.
        if (!Apply(db, fix)) return Fail(db, reason);
    }
    return Result::Ok;
}

} // namespace dh
