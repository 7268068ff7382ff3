#pragma once
#include <string>

#include "platform/store/GhostStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dh {

// The ghosts table in the saved store's file, on a connection of its own:
// ghosts(scene TEXT PRIMARY KEY, car INTEGER, levels TEXT, distance REAL, seconds REAL,
// version INTEGER, samples BLOB). A file that cannot be used, or a ghosts table laid out
// otherwise, is left as it is and ghosts live in memory for this session.
class SqliteGhostStore : public GhostStore {
public:
    static constexpr const char* kTableSchema =
        "CREATE TABLE IF NOT EXISTS ghosts(scene TEXT PRIMARY KEY, car INTEGER, levels TEXT, distance REAL, "
        "seconds REAL, version INTEGER, samples BLOB)";

    explicit SqliteGhostStore(const std::string& path);
    ~SqliteGhostStore() override;
    SqliteGhostStore(const SqliteGhostStore&) = delete;
    SqliteGhostStore& operator=(const SqliteGhostStore&) = delete;

    std::optional<GhostRecord> Load(std::string_view scene) const override;
    bool Offer(const GhostRecord& record, const Replaces& replaces) override;
    void Drop(std::string_view scene) override;

    // False when ghosts live in memory only.
    bool IsPersistent() const { return persistent; }

private:
    bool Open(const std::string& path, std::string& reason);
    bool PrepareStatements();
    void Close();
    bool Run(sqlite3_stmt* statement, std::string_view what);
    bool Write(const GhostRecord& record);

    bool persistent = false;
    bool writeFailureLogged = false;
    sqlite3* db = nullptr;
    sqlite3_stmt* beginStatement = nullptr;
    sqlite3_stmt* commitStatement = nullptr;
    sqlite3_stmt* rollbackStatement = nullptr;
    sqlite3_stmt* selectStatement = nullptr;
    sqlite3_stmt* upsertStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
};

} // namespace dh
