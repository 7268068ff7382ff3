#pragma once
#include <optional>
#include <string>

#include "platform/store/Prefs.h"
#include "platform/store/StoreBackups.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dh {

// The saved store: one SQLite file, table prefs(key, kind, value) plus a meta table with
// the schema version. Every Set is committed at once; WAL with synchronous NORMAL keeps a
// write at tens of microseconds and survives the process being killed. The automatic
// checkpoint is off because it stalls a frame; call Checkpoint() at scene loads and exit.
class SqlitePrefs : public Prefs {
public:
    static constexpr int kSchemaVersion = 1;

    // A damaged file is moved aside and the newest sound backup takes its place, or a fresh
    // store when there is none; a file that cannot be opened at all leaves a store in
    // memory. Either way the error is logged and the game goes on.
    explicit SqlitePrefs(std::string path);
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
    std::string RestoredBackupTime() const override;
    std::string FilePath() const override;

    const std::string& Path() const { return path; }
    // False when the file could not be opened and values live in memory only.
    bool IsPersistent() const { return persistent; }

private:
    enum class OpenResult { Ok, Damaged, Unavailable };

    OpenResult OpenFile(const std::string& file, std::string& reason);
    OpenResult CreateSchema(std::string& reason);
    bool PrepareStatements();
    void OpenInMemory();
    void Close();
    bool MoveAside(const std::string& reason);

    // Finds key's row when it holds the given kind; the read sees the statement on the row.
    template <class T, class Read> T ReadValue(std::string_view key, std::string_view kind, T defaultValue, Read read) const;
    template <class Bind> void WriteValue(std::string_view key, std::string_view kind, Bind bind);
    void WriteText(std::string_view key, std::string_view kind, const std::string& text);
    void Step(sqlite3_stmt* statement, std::string_view what);

    std::string path;
    bool persistent = false;
    std::optional<StoreBackups::Backup> restored;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
};

} // namespace dh
