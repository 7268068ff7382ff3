/*
 * Tests what is particular to the SQLite store: when writes reach other connections and the main
 * file, how older and damaged files are opened, and what survives a killed process. Exec and
 * QueryOne use their own plain connections, so files are prepared and inspected without going
 * through SqlitePrefs. The damage cases share one parameterised test, which expects the bad file
 * to be moved aside and a new store to work in its place.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/store/SqlitePrefs.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace dh {
namespace {

namespace fs = std::filesystem;

// Runs one or more statements on a connection of its own. A failed ASSERT leaves only this helper,
// not the test that called it.
void Exec(const std::string& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string QueryOne(const std::string& file, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    std::string answer = "<none>";
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
        answer = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return answer;
}

class SqlitePrefsTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Built from dir, so it has to be declared after it.
    std::string file = dir.File("prefs.sqlite");
};

TEST_F(SqlitePrefsTest, EverySetIsVisibleAtOnceToAnotherConnectionAndAfterReopen)
{
    SqlitePrefs writer(file);
    ASSERT_TRUE(writer.IsPersistent());
    writer.SetInt("coins", 390);
    writer.SetFloatArray("bestResults", {251.3f, 1.0f});
    {
        // Opened while the writer is still open, so the values must already be committed and not
        // merely held by the writer.
        SqlitePrefs reader(file);
        EXPECT_EQ(reader.GetInt("coins"), 390);
        EXPECT_EQ(reader.GetFloatArray("bestResults"), (std::vector<float>{251.3f, 1.0f}));
    }
    // WAL mode is recorded in the database file, which is why a separate connection can report it.
    EXPECT_EQ(QueryOne(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryOne(file, "SELECT value FROM prefs WHERE key = 'bestResults'"), "[251.3,1]");
    EXPECT_EQ(QueryOne(file, "SELECT kind FROM prefs WHERE key = 'bestResults'"), "float[]");
    writer.Checkpoint();
}

// The journal is folded into the file only when asked (scene loads, exit), never in the
// middle of a run where it would stall a frame.
TEST_F(SqlitePrefsTest, OnlyCheckpointMovesWritesIntoTheMainFile)
{
    SqlitePrefs prefs(file);
    // Every set is a commit of its own. Over 3000 of them go well past the 1000 pages at which
    // SQLite checkpoints by default, so the test fails if that automatic checkpoint is on.
    for (int i = 0; i <= 3000; ++i) prefs.SetInt("n", i);
    const std::string copy = dir.File("copy.sqlite");
    // Copies the main file without its -wal companion, so the copy shows only what a checkpoint
    // has moved across.
    fs::copy_file(file, copy);
    EXPECT_EQ(QueryOne(copy, "SELECT value FROM prefs WHERE key = 'n'"), "<none>");

    prefs.Checkpoint();
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    // The earlier query may have left a journal beside the copy, and SQLite could read it together
    // with the new file. Removing a file that is not there is no error.
    fs::remove(copy + "-wal");
    EXPECT_EQ(QueryOne(copy, "SELECT value FROM prefs WHERE key = 'n'"), "3000");
}

TEST_F(SqlitePrefsTest, StoreWithoutMetaTableIsKeptAsVersionOne)
{
    // The rows hold valid values in loose form, such as spaces in the array and an integer for a
    // float, as well as two that do not match their kind.
    Exec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
               "INSERT INTO prefs VALUES('coins', 'int', 390), ('unlockedCars', 'bool[]', '[true, false]'),"
               "('name', 'string', 'Ann'), ('speed', 'float', 2), ('broken', 'int[]', '[1,x]'), ('text', 'int', 'abc');");
    LogCapture log;
    SqlitePrefs prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), 390);
    EXPECT_EQ(prefs.GetBoolArray("unlockedCars"), (std::vector<bool>{true, false}));
    EXPECT_EQ(prefs.GetString("name"), "Ann");
    EXPECT_EQ(prefs.GetFloat("speed"), 2.0f);
    // Values a hand edit got wrong read as the default rather than as garbage.
    EXPECT_EQ(prefs.GetIntArray("broken", {7}), std::vector<int>{7});
    EXPECT_EQ(prefs.GetInt("text", 7), 7);
    EXPECT_EQ(QueryOne(file, "SELECT value FROM meta WHERE key = 'schemaVersion'"), "1");
    // A missing meta table is not damage: the file stays where it is and only gains the version
    // entry.
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
    EXPECT_FALSE(log.Contains("error"));
}

// One way of spoiling a file. The lambdas below capture nothing, so they convert to this plain
// function pointer; the name becomes part of the test name and must therefore be a valid
// identifier.
struct DamageCase {
    const char* name;
    void (*make)(const std::string& file);
};

class SqlitePrefsDamageTest : public SqlitePrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SqlitePrefsDamageTest, DamagedFileIsMovedAsideAndAFreshStoreStarts)
{
    GetParam().make(file);
    // Read before the store opens the file, for comparison with the copy that was moved aside.
    const std::string original = test::ReadWholeFile(file);
    // An earlier casualty keeps its name.
    std::ofstream(file + ".damaged-1") << "older";

    LogCapture log;
    {
        SqlitePrefs prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_FALSE(prefs.HasKey("coins"));
        prefs.SetInt("coins", 5);
    }
    EXPECT_TRUE(log.Contains("error: prefs: " + file + " is damaged"));
    EXPECT_EQ(test::ReadWholeFile(file + ".damaged-1"), "older");
    // Number 1 is taken, so the next free one is used. Comparing with == keeps a failure from
    // printing the whole binary file.
    EXPECT_TRUE(test::ReadWholeFile(file + ".damaged-2") == original) << "the damaged file must be kept as it was";
    // The first store was closed at the end of its block, so the 5 must come from the new file on
    // disk.
    EXPECT_EQ(SqlitePrefs(file).GetInt("coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SqlitePrefsDamageTest,
    ::testing::Values(
        DamageCase{"NotADatabase",
                   [](const std::string& f) { std::ofstream(f) << "this is not a database, just text\n"; }},
        DamageCase{"WrongPrefsColumns", [](const std::string& f) { Exec(f, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);"); }},
        DamageCase{"CorruptPages",
                   [](const std::string& f) {
                       // The page size only takes effect if it is set before the first table is
                       // created. With 300 rows the file grows well beyond the pages overwritten
                       // below.
                       Exec(f, "PRAGMA page_size=512; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                               "INSERT INTO prefs SELECT 'k' || i, 'int', i FROM n;");
                       std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
                       // Skips pages 1 to 3 and overwrites pages 4 to 7, bytes 1536 to 3583. The
                       // header stays intact, so the file still looks like a database and the
                       // damage shows only when those pages are read.
                       io.seekp(512 * 3);
                       const std::string junk(512 * 4, '\x5a');
                       io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
                   }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SqlitePrefsTest, UnopenableFileKeepsValuesInMemoryWithAnError)
{
    LogCapture log;
    // SQLite creates a missing file but not a missing folder, so this open must fail.
    SqlitePrefs prefs(dir.File("missing-folder/prefs.sqlite"));
    EXPECT_FALSE(prefs.IsPersistent());
    EXPECT_TRUE(log.Contains("error: prefs: cannot open"));
    prefs.SetInt("coins", 3);
    EXPECT_EQ(prefs.GetInt("coins"), 3);
}

// A process killed in the middle of a burst of writes leaves a store that opens cleanly and
// holds every write that completed before the kill.
TEST_F(SqlitePrefsTest, ProcessKilledWhileWritingLeavesAReadableStore)
{
    // The rounds share one file, so the second and third also open a store that was left behind by
    // a killed process.
    for (int round = 0; round < 3; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SqlitePrefs prefs(file);
            // Never ends by itself, so the child cannot fall through into the rest of the test;
            // only the kill stops it.
            for (int i = 0;; ++i) {
                prefs.SetInt("counter", i);
                prefs.SetIntArray("history", {i, i + 1, i + 2});
                prefs.SetString("note" + std::to_string(i % 50), std::string(200, static_cast<char>('a' + i % 26)));
                // Tells the parent that step 50 is complete, which is why the counter must be at
                // least 50 later. The negation uses the result of write, so ignoring it gives no
                // warning.
                if (i == 50) (void)!write(ready[1], "x", 1);
            }
        }
        // With the parent's write end closed, read returns 0 if the child dies early instead of
        // waiting forever.
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // Waits 0, 3 and 6 ms in turn, so the kill lands at different points of the burst.
        usleep(1000 * round * 3);
        // SIGKILL cannot be caught, so the child runs no destructor and closes nothing.
        kill(child, SIGKILL);
        // Waits until the child is really gone, and its file locks with it, before the store is
        // opened again.
        waitpid(child, nullptr, 0);

        LogCapture log;
        SqlitePrefs prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        EXPECT_FALSE(log.Contains("damaged"));
        const int counter = prefs.GetInt("counter", -1);
        EXPECT_GE(counter, 50);
        const std::vector<int> history = prefs.GetIntArray("history");
        ASSERT_EQ(history.size(), 3u);
        // The array was written just after the counter: the same step or the one before.
        EXPECT_TRUE(history[0] == counter || history[0] == counter - 1) << history[0] << " vs " << counter;
        EXPECT_EQ(QueryOne(file, "PRAGMA integrity_check"), "ok");
    }
}

} // namespace
} // namespace dh
