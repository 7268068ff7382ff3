/*
 * Exercises the SQLite preferences store from ordinary reads and writes to damaged files, full
 * disks and killed processes. Most tests prepare a file with raw SQL or byte edits, open
 * SqlitePrefs on it, then check three things: the values read back, the log lines, and the file as
 * a separate connection sees it. Trouble is met in steps: single rows are repaired or dropped, odd
 * tables rebuilt, an unreadable file moved aside, and an unwritable one backed by memory. Crash
 * tests fork a child, because the kill must hit a process that is really writing.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/store/SqlitePrefs.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "support/UnwritableFolders.h"

namespace dh {
namespace {

namespace fs = std::filesystem;

// Runs one or more statements on a connection that is closed again before the store opens the
// file. The ASSERT leaves this helper only, not the test that called it.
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

// Holds just the path and opens no store, so that a test can first put a file of its own making
// there.
class SqlitePrefsTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string file = dir.File("prefs.sqlite");
};

TEST_F(SqlitePrefsTest, EverySetIsVisibleAtOnceToAnotherConnectionAndAfterReopen)
{
    SqlitePrefs writer(file);
    ASSERT_TRUE(writer.IsPersistent());
    writer.SetInt("coins", 390);
    writer.SetFloatArray("bestResults", {251.3f, 1.0f});
    {
        // Opened while the writer is still open and before any checkpoint, so the values must
        // already be visible through the journal.
        SqlitePrefs reader(file);
        EXPECT_EQ(reader.GetInt("coins"), 390);
        EXPECT_EQ(reader.GetFloatArray("bestResults"), (std::vector<float>{251.3f, 1.0f}));
    }
    // WAL mode is recorded in the file itself, which is why a fresh connection reports it.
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
    // SQLite by default folds the journal in at about 1000 pages. This many separate writes would
    // pass that mark, so the test notices if the automatic checkpoint is on.
    for (int i = 0; i <= 3000; ++i) prefs.SetInt("n", i);
    const std::string copy = dir.File("copy.sqlite");
    // Copies the main file without its journal, so the copy shows just what has been folded in.
    fs::copy_file(file, copy);
    EXPECT_EQ(QueryOne(copy, "SELECT value FROM prefs WHERE key = 'n'"), "<none>");

    prefs.Checkpoint();
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    // Opening the first copy may have left a journal beside it, which must not be applied to the
    // new copy.
    fs::remove(copy + "-wal");
    EXPECT_EQ(QueryOne(copy, "SELECT value FROM prefs WHERE key = 'n'"), "3000");
}

TEST_F(SqlitePrefsTest, StoreWithoutMetaTableIsKeptAsVersionOne)
{
    Exec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
               "INSERT INTO prefs VALUES('coins', 'int', 390), ('unlockedCars', 'bool[]', '[true, false]'),"
               "('name', 'string', 'Ann'), ('speed', 'float', 2), ('broken', 'int[]', '[1,x]'), ('text', 'int', 'abc');");
    LogCapture log;
    SqlitePrefs prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), 390);
    EXPECT_EQ(prefs.GetBoolArray("unlockedCars"), (std::vector<bool>{true, false}));
    EXPECT_EQ(prefs.GetString("name"), "Ann");
    // Stored as the integer 2 under the kind float; a whole number reads as a float without
    // complaint.
    EXPECT_EQ(prefs.GetFloat("speed"), 2.0f);
    // Values a hand edit got wrong read as the default rather than as garbage.
    EXPECT_EQ(prefs.GetIntArray("broken", {7}), std::vector<int>{7});
    EXPECT_EQ(prefs.GetInt("text", 7), 7);
    EXPECT_EQ(QueryOne(file, "SELECT value FROM meta WHERE key = 'schemaVersion'"), "1");
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
    EXPECT_FALSE(log.Contains("error"));
}

// Each row is judged alone: one the game cannot read as its kind is rewritten when its value
// converts without loss, else dropped with a line that names it; every other row stays.
TEST_F(SqlitePrefsTest, RowsOfTheWrongKindAreRepairedOrDroppedOneByOne)
{
    // The first row is sound and the next five convert without loss: '12' to 12, 3.0 to 3, '2.5'
    // to 2.5, 17 to "17", and a blob that holds array text. The rest cannot: a fraction, a number
    // beyond int, a word, a null, digits in a bool array, an unknown kind, and a blob as a string.
    Exec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
               "INSERT INTO prefs VALUES('coins', 'int', 390), ('gems', 'int', '12'), ('level', 'int', 3.0),"
               "('fuel', 'float', '2.5'), ('name', 'string', 17), ('car0', 'int[]', CAST('[1,2]' AS BLOB)),"
               "('half', 'int', 2.5), ('huge', 'int', 99999999999), ('word', 'int', 'abc'), ('nothing', 'float', NULL),"
               "('bits', 'bool[]', '[1,0]'), ('odd', 'long', 5), ('pic', 'string', x'00ff');");
    LogCapture log;
    SqlitePrefs prefs(file);
    EXPECT_TRUE(prefs.IsPersistent());
    EXPECT_EQ(prefs.GetInt("coins"), 390);
    EXPECT_EQ(prefs.GetInt("gems"), 12);
    EXPECT_EQ(prefs.GetInt("level"), 3);
    EXPECT_EQ(prefs.GetFloat("fuel"), 2.5f);
    EXPECT_EQ(prefs.GetString("name"), "17");
    EXPECT_EQ(prefs.GetIntArray("car0"), (std::vector<int>{1, 2}));
    for (const char* dropped : {"half", "huge", "word", "nothing", "bits", "odd", "pic"}) {
        EXPECT_FALSE(prefs.HasKey(dropped)) << dropped;
        EXPECT_TRUE(log.Contains("warning: prefs: dropped row '" + std::string(dropped) + "'")) << dropped;
    }
    EXPECT_TRUE(log.Contains("prefs: row 'gems' (int) held '12' (text); kept it, rewritten as int"));
    // A sound row must not be mentioned, or the log would fill with lines that mean nothing.
    EXPECT_FALSE(log.Contains("row 'coins'"));
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
    // The repair is saved: the next start has nothing to say.
    LogCapture again;
    SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.GetInt("gems"), 12);
    EXPECT_FALSE(again.Contains("prefs:"));
}

// Repairs of the tables themselves keep every value.
TEST_F(SqlitePrefsTest, ATableOfTheWrongShapeIsRebuiltAroundItsValues)
{
    // Each case is a file to open and the log line its repair must leave. The values of coins and
    // gems must come through all of them.
    struct Case {
        const char* name;
        const char* sql;
        const char* logged;
    };
    const Case cases[] = {
        {"a prefs table without a unique key keeps the last value of each key",
         "CREATE TABLE prefs(key, kind, value); INSERT INTO prefs VALUES('coins', 'int', 5), ('coins', 'int', 390),"
         "('gems', 'int', 7), (NULL, 'int', 1);",
         "no unique key; rebuilt it with the last value of each key (2 of 4 rows kept)"},
        {"a meta table of the wrong shape",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value); CREATE TABLE meta(a);"
         "INSERT INTO prefs VALUES('coins', 'int', 390), ('gems', 'int', 7);",
         "the meta table had the wrong shape"},
        {"a meta view", "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value); CREATE VIEW meta AS SELECT 1;"
                        "INSERT INTO prefs VALUES('coins', 'int', 390), ('gems', 'int', 7);",
         "the meta table had the wrong shape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is rebuilt from nothing for each case; leftovers would make CREATE TABLE fail.
        fs::remove(file);
        Exec(file, c.sql);
        LogCapture log;
        {
            SqlitePrefs prefs(file);
            EXPECT_EQ(prefs.GetInt("coins"), 390);
            EXPECT_EQ(prefs.GetInt("gems"), 7);
            // Two writes to one key, counted below. Without a unique key on the rebuilt table they
            // could leave two rows where one is wanted.
            prefs.SetInt("coins", 400);
            prefs.SetInt("coins", 401);
        }
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(QueryOne(file, "SELECT count(*) FROM prefs WHERE key = 'coins'"), "1");
        EXPECT_EQ(QueryOne(file, "SELECT value FROM meta WHERE key = 'schemaVersion'"), "1");
        EXPECT_EQ(SqlitePrefs(file).GetInt("coins"), 401);
        EXPECT_FALSE(fs::exists(file + ".damaged-1"));
    }
}

// A newer build may store kinds this one does not know: they are not ours to drop.
TEST_F(SqlitePrefsTest, RowsOfANewerStoreAreLeftAsTheyAre)
{
    // The kind int64 is unknown here, and in a version 1 store such a row is dropped. The higher
    // schema number is what protects it.
    Exec(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value); CREATE TABLE meta(key TEXT PRIMARY KEY, value);"
               "INSERT INTO meta VALUES('schemaVersion', 2); INSERT INTO prefs VALUES('coins', 'int', 390), ('later', 'int64', 5);");
    LogCapture log;
    SqlitePrefs prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), 390);
    EXPECT_TRUE(prefs.HasKey("later"));
    EXPECT_TRUE(log.Contains("the store is from a newer build (schema 2)"));
}

// One way to ruin a store. The name becomes part of the test's name, so it must be made of
// letters, digits and underscores; make writes the bad file at the given path, and being a plain
// function pointer it takes lambdas without captures.
struct DamageCase {
    const char* name;
    void (*make)(const std::string& file);
};

class SqlitePrefsDamageTest : public SqlitePrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SqlitePrefsDamageTest, DamagedFileIsMovedAsideAndAFreshStoreStarts)
{
    GetParam().make(file);
    // Read before the store opens the file, to prove later that moving it aside changed no byte.
    const std::string original = test::ReadWholeFile(file);
    // An earlier casualty keeps its name.
    std::ofstream(file + ".damaged-1") << "older";

    LogCapture log;
    {
        SqlitePrefs prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        // Number 1 is taken by the file written above, so the next free number is used and the
        // older one survives.
        EXPECT_EQ(prefs.MovedAsidePath(), file + ".damaged-2");
        EXPECT_FALSE(prefs.HasKey("coins"));
        prefs.SetInt("coins", 5);
    }
    EXPECT_TRUE(log.Contains("error: prefs: " + file + " is damaged"));
    EXPECT_TRUE(log.Contains("moved to " + file + ".damaged-2"));
    EXPECT_TRUE(log.Contains("warning: prefs: starting a fresh store at " + file));
    EXPECT_EQ(test::ReadWholeFile(file + ".damaged-1"), "older");
    // Compared inside EXPECT_TRUE, so a failure prints the message and not pages of binary data.
    EXPECT_TRUE(test::ReadWholeFile(file + ".damaged-2") == original) << "the damaged file must be kept as it was";
    EXPECT_EQ(SqlitePrefs(file).GetInt("coins"), 5);
}

// A store of 300 rows on 512-byte pages, for the damage below to cut into.
void MakeFullStore(const std::string& f)
{
    // The page size takes effect only if set before the first table is created. The recursive
    // query then counts from 1 to 300 and yields the keys k1 to k300.
    Exec(f, "PRAGMA page_size=512; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
            "INSERT INTO prefs SELECT 'k' || i, 'int', i FROM n;");
}

void Overwrite(const std::string& f, std::streamoff at, const std::string& bytes)
{
    // Opening for both reading and writing keeps the existing content; output mode alone would
    // empty the file first.
    std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(at);
    io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string RandomBytes(size_t count, unsigned seed)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SqlitePrefsDamageTest,
    ::testing::Values(
        DamageCase{"NotADatabase",
                   [](const std::string& f) { std::ofstream(f) << "this is not a database, just text\n"; }},
        DamageCase{"RandomBytes", [](const std::string& f) { std::ofstream(f, std::ios::binary) << RandomBytes(4096, 7); }},
        DamageCase{"TruncatedInsideTheHeader", [](const std::string& f) {
                       MakeFullStore(f);
                       // An SQLite header is 100 bytes long, so 60 cuts it short.
                       fs::resize_file(f, 60);
                   }},
        DamageCase{"TruncatedToHalf", [](const std::string& f) {
                       MakeFullStore(f);
                       // The header and first pages survive, but pages the tables refer to are
                       // missing.
                       fs::resize_file(f, fs::file_size(f) / 2);
                   }},
        DamageCase{"WrongPrefsColumns", [](const std::string& f) { Exec(f, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);"); }},
        DamageCase{"PrefsIsAView", [](const std::string& f) { Exec(f, "CREATE VIEW prefs AS SELECT 1 AS key, 2 AS kind, 3 AS value;"); }},
        DamageCase{"CorruptPages",
                   [](const std::string& f) {
                       MakeFullStore(f);
                       // Skips three pages and overwrites the next four, bytes 1536 to 3583. The
                       // header and the schema on page 1 stay intact, so the file still looks like
                       // a database and the damage has to be found further in.
                       Overwrite(f, 512 * 3, std::string(512 * 4, '\x5a'));
                   }},
        DamageCase{"RandomBytesOverPages", [](const std::string& f) {
                       MakeFullStore(f);
                       // Overwrites the sixth and seventh pages, bytes 2560 to 3583, with noise
                       // instead of a repeated byte.
                       Overwrite(f, 512 * 5, RandomBytes(512 * 2, 11));
                   }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SqlitePrefsTest, UnopenableFileKeepsValuesInMemoryWithAnError)
{
    LogCapture log;
    // SQLite creates a missing file but not a missing folder, so the open fails. There is nothing
    // to move aside, and the store goes on in memory.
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
    // Rounds share one file, so each later child starts on a store that the previous kill left
    // behind.
    for (int round = 0; round < 3; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SqlitePrefs prefs(file);
            for (int i = 0;; ++i) {
                prefs.SetInt("counter", i);
                prefs.SetIntArray("history", {i, i + 1, i + 2});
                prefs.SetString("note" + std::to_string(i % 50), std::string(200, static_cast<char>('a' + i % 26)));
                // Sent after the three writes of step 50 have returned, so the parent knows that
                // counter has reached at least 50. The loop has no end; the kill is what stops it.
                if (i == 50) (void)!write(ready[1], "x", 1);
            }
        }
        // With the parent's write end closed, a child that dies early makes the read below return
        // 0 instead of blocking for good.
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        // Waits 0, 3 and 6 ms, so the kill falls at a different point of the burst in each round.
        usleep(1000 * round * 3);
        kill(child, SIGKILL);
        // Waits until the child is gone, and its file locks with it, before the store is opened
        // here.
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

// A stop between the writes of a transaction keeps none of them; a finished one keeps all.
TEST_F(SqlitePrefsTest, AProcessKilledInsideATransactionKeepsNoneOfItsWrites)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SqlitePrefs prefs(file);
        {
            // Ends with its block, which commits it. This is the state the parent must find
            // afterwards.
            PrefsTransaction purchase(prefs);
            prefs.SetInt("coins", 100);
            prefs.SetIntArray("car0", {0, 0});
        }
        PrefsTransaction purchase(prefs);
        prefs.SetInt("coins", 40);
        {
            // The inner transaction ends before the kill while the outer one is still open, so its
            // write must wait for the outer one and be lost with it.
            PrefsTransaction nested(prefs);
            prefs.SetIntArray("car0", {1, 0});
        }
        (void)!write(ready[1], "x", 1);
        // Holds the outer transaction open until the kill; leaving the scope would finish it.
        pause();
        _exit(0);
    }
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    SqlitePrefs prefs(file);
    EXPECT_EQ(prefs.GetInt("coins"), 100);
    EXPECT_EQ(prefs.GetIntArray("car0"), (std::vector<int>{0, 0}));
}

// Runs check in a forked child and gives its exit code; the child's gtest results do not
// reach this process, so the child answers with a code.
template <class Check> int InChild(Check check)
{
    const pid_t child = fork();
    if (child == 0) _exit(check());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Counts lines that contain the fragment, so a line holding it twice still counts once.
int CountLines(const LogCapture& log, const std::string& fragment)
{
    int count = 0;
    for (const std::string& line : log.Lines()) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

// A store that stops taking writes keeps what it holds on disk, and the game reads back
// what it set since, from memory; the log says so once.
TEST_F(SqlitePrefsTest, AFullDiskOrAReadOnlyFolderKeepsTheSavedStoreAndPlaysOnInMemory)
{
    {
        // Saved and closed before any fork, so the child opens the store itself and inherits no
        // connection.
        SqlitePrefs saved(file);
        saved.SetInt("coins", 390);
        saved.SetIntArray("car0", {2, 1});
    }
    struct Case {
        const char* name;
        bool readOnly;  // else a full disk
    };
    // Room for the shared-memory index (32 KiB) and a few journal pages: the first writes land
    // and a later one fails.
    constexpr rlim_t kFullDiskBytes = 40000;
    for (const Case c : {Case{"full disk", false}, Case{"read-only folder", true}}) {
        SCOPED_TRACE(c.name);
        // Opens the folder and file for reading by everyone and for writing by the owner, so each
        // case starts from the same permissions.
        fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        std::optional<test::ReadOnlyFolder> readOnly;
        if (c.readOnly) readOnly.emplace(dir.path);
        // The limits are applied inside the child, because the parent must still be able to write
        // afterwards.
        const int code = InChild([&] {
            // Must come before the store is opened, so that even its opening happens under the
            // limit.
            if (!(c.readOnly ? test::LoseWriteAccessTo(dir.path) : test::LimitFileSizes(kFullDiskBytes))) return test::kCannotSimulate;
            LogCapture log;
            SqlitePrefs prefs(file);
            if (prefs.GetInt("coins") != 390) return 1;
            // Each transaction pairs a coin count with a note: step 10 writes coins 380 and
            // note10. The pairing lets the parent tell later whether a transaction landed whole.
            for (int i = 0; i < 40; ++i) {
                PrefsTransaction purchase(prefs);
                prefs.SetInt("coins", 390 - i);
                prefs.SetString("note" + std::to_string(i), std::string(300, 'n'));
            }
            // The last step is 39, so coins must read 390 - 39 = 351, whether the write reached
            // the disk or just memory.
            if (prefs.GetInt("coins") != 351 || prefs.GetString("note39").size() != 300) return 2;
            if (prefs.GetIntArray("car0") != std::vector<int>{2, 1}) return 3;
            // The failure is reported once, not for each of the 40 transactions. The different
            // return codes tell the parent which check failed.
            if (prefs.IsPersistent() || CountLines(log, "prefs: cannot save to") != 1) return 4;
            if (CountLines(log, "error") != 1) return 5;
            return 0;
        });
        // The read-only case comes last: where it cannot be made, the test says so and stops.
        if (code == test::kCannotSimulate) GTEST_SKIP() << "cannot make a " << c.name << " here: this user writes anyway";
        EXPECT_EQ(code, 0);
        LogCapture log;
        SqlitePrefs reopened(file);
        EXPECT_FALSE(log.Contains("damaged"));
        EXPECT_EQ(QueryOne(file, "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(reopened.GetIntArray("car0"), (std::vector<int>{2, 1}));
        // The transactions that landed before the disk filled are whole.
        const int coins = reopened.GetInt("coins");
        EXPECT_LE(coins, 390);
        // Coins of 380 mean that step 10 landed, so note10 must exist. At 390 either step 0 landed
        // or nothing did, so note0 proves nothing and is not asked for.
        if (coins < 390) {
            EXPECT_TRUE(reopened.HasKey("note" + std::to_string(390 - coins)));
        }
        // The note after the last landed step must be absent, or half of a failed transaction
        // would have been saved.
        EXPECT_FALSE(reopened.HasKey("note" + std::to_string(390 - coins + 1)));
        reopened.SetInt("coins", 390);
        // Clears the notes that did land and puts the starting values back, so the next case does
        // not mistake them for its own.
        reopened.DeleteAll();
        reopened.SetInt("coins", 390);
        reopened.SetIntArray("car0", {2, 1});
    }
}

} // namespace
} // namespace dh
