#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dh {

// The saved store: one SQLite file, table prefs(key, kind, value) plus a meta table with
// the schema version. Every Set is committed at once, and the writes of a PrefsTransaction
// together; WAL with synchronous NORMAL keeps a write at tens of microseconds and survives
// the process being killed. The automatic checkpoint is off because it stalls a frame; call
// Checkpoint() at scene loads and exit.
//
// Opening, in order: a file that is not a database, fails its quick check or has a prefs
// table we cannot use is moved aside to "<path>.damaged-N" (with its -wal and -shm), the
// recovery gets its chance, else a fresh store starts. A meta table of the wrong shape, a
// prefs table without a unique key and rows the game cannot read as their kind are repaired
// in place, each with a log line; a row that cannot be set right is dropped, not the store.
// A file that reads but cannot be written (read-only folder, full disk) is copied into
// memory: the game plays on with its progress and the file stays as it was. A write that
// fails later does the same from that moment, keeping the change that failed. Either way
// the log says so once.
class SqlitePrefs : public Prefs {
public:
    static constexpr int kSchemaVersion = 1;

    // Called after a damaged store was moved aside (path, where it went) and before a fresh
    // one would start; answers the time of the backup it put at path, or nothing when it put
    // none. A store it puts there that is damaged too is moved aside again and a fresh store starts.
    using Recovery = std::function<std::optional<std::string>(const std::string& path, const std::string& aside)>;

    explicit SqlitePrefs(std::string path, Recovery recover = {});
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    std::vector<int> GetIntArray(std::string_view key, std::vector<int> defaultValue = {}) const override;
    std::vector<float> GetFloatArray(std::string_view key, std::vector<float> defaultValue = {}) const override;
    std::vector<bool> GetBoolArray(std::string_view key, std::vector<bool> defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetIntArray(std::string_view key, const std::vector<int>& value) override;
    void SetFloatArray(std::string_view key, const std::vector<float>& value) override;
    void SetBoolArray(std::string_view key, const std::vector<bool>& value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Checkpoint() override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    std::string RestoredBackupTime() const override { return restoredBackupTime; }
    std::string FilePath() const override { return persistent ? path : std::string(); }

    const std::string& Path() const { return path; }
    // False when values live in memory only: the file could not be opened or written.
    bool IsPersistent() const { return persistent; }
    // Where this start moved a damaged store; empty when none was moved.
    const std::string& MovedAsidePath() const { return movedAside; }
    // Writes that reached the file: statements, and the commits of transactions.
    long long Writes() const { return writes; }
    // Called after each of those writes (crash tests stop the process there).
    void SetWriteObserver(std::function<void(long long writes)> observer) { onWrite = std::move(observer); }

private:
    enum class OpenResult { Ok, Damaged, Unwritable, Unavailable };
    using Value = std::variant<std::monostate, long long, double, std::string>;
    struct Change {
        enum class Op { Put, Delete, DeleteAll } op;
        std::string key;
        std::string kind;
        Value value;
    };

    OpenResult OpenFile(std::string& reason);
    OpenResult PrepareDatabase(std::string& reason);
    bool PrepareStatements();
    void OpenInMemory(sqlite3* copy);
    void Close();
    bool MoveAside(const std::string& reason);
    void KeepInMemoryFromNowOn(const std::string& reason);
    void Wrote();

    // Finds key's row when it holds the given kind; the read sees the statement on the row.
    template <class T, class Read> T ReadValue(std::string_view key, std::string_view kind, T defaultValue, Read read) const;
    void Write(Change change);
    int Apply(const Change& change);
    void Put(std::string_view key, std::string_view kind, Value value);

    std::string path;
    std::string movedAside;
    std::string restoredBackupTime;
    bool persistent = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    int transactionDepth = 0;
    long long writes = 0;
    std::function<void(long long)> onWrite;
    // The writes of the open transaction, replayed into memory if the file fails mid-way.
    std::vector<Change> pending;
    mutable std::set<std::string, std::less<>> kindWarnings;
};

} // namespace dh
