#include "platform/store/SqliteFiles.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace dh::sqlite {

namespace {

bool Failed(sqlite3* db, int code, std::string& error)
{
    if (code == SQLITE_OK || code == SQLITE_DONE) return false;
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return true;
}

// A writer's commit between two steps would restart the copy; one step copies everything
// in one read transaction, retried while another connection holds a lock.
int CopyPages(sqlite3* source, sqlite3* destination)
{
    sqlite3_backup* backup = sqlite3_backup_init(destination, "main", source, "main");
    if (!backup) return sqlite3_errcode(destination);
    int code = SQLITE_OK;
    for (int attempt = 0; attempt < 100; ++attempt) {
        code = sqlite3_backup_step(backup, -1);
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED) break;
        sqlite3_sleep(20);
    }
    const int finish = sqlite3_backup_finish(backup);
    return code == SQLITE_DONE ? finish : code;
}

} // namespace

// Everything but unreserved characters is escaped, so no name can add URI parameters.
std::string FileUri(const std::string& path, const char* query)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '.' || c == '_' || c == '-';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

bool CopyDatabase(sqlite3* source, const std::string& destination, std::string& error)
{
    namespace fs = std::filesystem;
    const std::string part = destination + ".part";
    std::error_code ignored;
    fs::remove(part, ignored);
    sqlite3* out = nullptr;
    int code = sqlite3_open_v2(part.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    bool ok = !Failed(out, code, error);
    // The part file is only renamed into place once whole; syncing every page would only
    // stall the disk under the game's own writes.
    if (ok) ok = !Failed(out, sqlite3_exec(out, "PRAGMA synchronous=OFF; PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr), error);
    if (ok) {
        code = CopyPages(source, out);
        ok = !Failed(out, code, error);
    }
    // The pages say WAL when the source keeps one; the copy stands alone.
    if (ok) ok = !Failed(out, sqlite3_exec(out, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), error);
    sqlite3_close(out);
    if (ok) {
        std::error_code renamed;
        fs::rename(part, destination, renamed);
        if (renamed) {
            error = renamed.message();
            ok = false;
        }
    }
    if (!ok) fs::remove(part, ignored);
    return ok;
}

sqlite3* OpenForReading(const std::string& file, std::string& error)
{
    sqlite3* db = nullptr;
    const std::string uri = FileUri(file, "mode=ro&immutable=1");
    const int code = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (Failed(db, code, error)) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_exec(db, "PRAGMA cell_size_check=ON; PRAGMA mmap_size=0;", nullptr, nullptr, nullptr);
    return db;
}

sqlite3* OpenExisting(const std::string& file, std::string& error)
{
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (Failed(db, code, error)) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

} // namespace dh::sqlite
