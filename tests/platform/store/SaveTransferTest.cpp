/*
 * Covers what stands between a foreign save file and the player's store: where a path may point,
 * what rows and schema version a file may hold, and whether a backup taken during play is usable.
 * Files are made with plain SQL through Exec, so they can hold content SqlitePrefs itself would
 * not write. Refusals are expected to come with a message as well as an empty result.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/store/SaveFileCheck.h"
#include "platform/store/SaveTransfer.h"
#include "platform/store/SqlitePrefs.h"
#include "platform/store/StoreBackups.h"
#include "support/TempDir.h"

namespace dh {
namespace {

namespace fs = std::filesystem;

void Exec(const std::string& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite allocates the message and the caller frees it; it stays null on success, and
    // sqlite3_free accepts null.
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST(SaveTransferTest, OnlyPathsThatStayInsideTheDataDirAreUsed)
{
    test::TempDir data, outside;
    fs::create_directories(data.File("saves"));
    fs::create_directory_symlink(outside.path, data.File("out"));
    fs::create_directory_symlink(data.File("saves"), data.File("inner"));
    // A link whose target does not exist yet and lies outside the data folder. Writing through it
    // would create the file out there, so it is refused although nothing is at the other end.
    fs::create_symlink(outside.File("missing.sqlite"), data.File("saves/dangling.sqlite"));
    // The temporary folder may itself be reached through a link, so results are compared with its
    // resolved path.
    const std::string base = fs::canonical(data.path).string();
    // A folder that does not exist yet is accepted, and so is a link that leads back inside. Any
    // path with a step upwards is refused, even saves/../progress.sqlite, which would end inside.
    const struct {
        const char* relative;
        bool inside;
    } cases[] = {
        {"saves/progress.sqlite", true},  {"new-folder/progress.sqlite", true}, {"inner/progress.sqlite", true},
        {"../progress.sqlite", false},    {"saves/../../x.sqlite", false},      {"saves/../progress.sqlite", false},
        {"/etc/passwd", false},           {"", false},                          {".", false},
        {"out/progress.sqlite", false},   {"saves/dangling.sqlite", false},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::optional<std::string> path = SaveTransfer::UnderDataDir(data.path, c.relative, error);
        EXPECT_EQ(path.has_value(), c.inside) << c.relative << ": " << error;
        if (path) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The slash keeps a sibling folder with a longer name from matching.
            EXPECT_EQ(path->rfind(base + "/", 0), 0u) << *path;
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// Rows the store could not read as their kind, or values no kind holds, refuse the whole file.
TEST(SaveTransferTest, EveryRowMustHoldAValueOfItsKind)
{
    test::TempDir dir;
    // The value column has no declared type, so SQLite keeps '12' as text and 1.5 as a real. An
    // import refuses these, while opening a store repairs what it can. 2147483647 is the largest
    // int and one more is refused; 1e300 overflows a float; kind names are case-sensitive.
    const struct {
        const char* row;
        bool accepted;
    } cases[] = {
        {"('a', 'int', 2147483647)", true},         {"('a', 'int', 2147483648)", false},
        {"('a', 'int', '12')", false},              {"('a', 'int', 1.5)", false},
        {"('a', 'float', 3)", true},                {"('a', 'float', 1e300)", false},
        {"('a', 'float', 'x')", false},             {"('a', 'string', 'text')", true},
        {"('a', 'string', x'00')", false},          {"('a', 'int[]', '[1,2]')", true},
        {"('a', 'int[]', '[1,x]')", false},         {"('a', 'float[]', '[0.5]')", true},
        {"('a', 'bool[]', '[true,1]')", false},     {"('a', 'bool[]', '[true]')", true},
        {"('a', 'Int', 1)", false},                 {"('', 'int', 1)", false},
        {"(x'07', 'int', 1)", false},                   {"('a', 'int', NULL)", false},
    };
    for (const auto& c : cases) {
        const std::string file = dir.File("import.sqlite");
        // Starts from no file in each round, since CREATE TABLE would fail on the one before.
        fs::remove(file);
        Exec(file, std::string("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value); INSERT INTO prefs VALUES") +
                       c.row);
        std::string error;
        const auto contents = SaveFileCheck::Read(file, error);
        EXPECT_EQ(contents.has_value(), c.accepted) << c.row << ": " << error;
    }
}

TEST(SaveTransferTest, ANewerSchemaVersionIsRefused)
{
    test::TempDir dir;
    const std::string file = dir.File("import.sqlite");
    { SqlitePrefs prefs(file); }
    Exec(file, "UPDATE meta SET value = " + std::to_string(SqlitePrefs::kSchemaVersion + 1) + " WHERE key = 'schemaVersion'");
    std::string error;
    EXPECT_FALSE(SaveFileCheck::Read(file, error));
    // Checks the reason too, so a file refused for some other fault does not pass.
    EXPECT_NE(error.find("schema version"), std::string::npos) << error;
}

// The game keeps writing while a backup is taken on another thread: no write waits for
// long and the backup is one consistent moment of the store.
TEST(StoreBackupsTest, ABackupOnItsOwnThreadIsConsistentWhileTheGameWrites)
{
    test::TempDir dir;
    const std::string store = dir.File("prefs.sqlite");
    SqlitePrefs prefs(store);
    // About 600 KB of filler gives the backup enough to copy that the writes below have a chance
    // to overlap with it.
    for (int i = 0; i < 2000; ++i) prefs.SetString("filler" + std::to_string(i), std::string(300, 'x'));
    prefs.Checkpoint();
    std::atomic<bool> done = false;
    std::thread backup([&] {
        std::string error;
        EXPECT_TRUE(StoreBackups(store).Write(error)) << error;
        done = true;
    });
    int writes = 0;
    while (!done) {
        prefs.SetInt("a", writes);
        prefs.SetInt("b", writes);
        ++writes;
    }
    backup.join();
    std::string reason;
    const std::string copy = StoreBackups(store).File(1);
    EXPECT_TRUE(StoreBackups::IsSound(copy, reason)) << reason;
    SqlitePrefs restored(copy);
    const int a = restored.GetInt("a", -1), b = restored.GetInt("b", -1);
    // a is written before b, so a copy may catch a = 7 with b = 6, but not b ahead or further
    // behind. A copy made before the first write reads -1 for both, which also fits.
    EXPECT_TRUE(b == a || b == a - 1) << a << " " << b;
    EXPECT_EQ(restored.GetString("filler1999").size(), 300u);
    // The working name must be gone once the backup has its final name.
    EXPECT_FALSE(fs::exists(dir.File("backups/prefs-new.sqlite")));
}

} // namespace
} // namespace dh
