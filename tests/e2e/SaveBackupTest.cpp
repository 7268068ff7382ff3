/*
 * Starts the real game on temporary data dirs and checks that saved progress survives damage,
 * restarts, export and import. A test first builds SQLite files or junk by hand, then runs the
 * binary, and finally compares its messages, its report and the files left on disk. The game must
 * have exited before a store is edited or read, which holds because each run is waited for.
 * Distinct coin amounts tell which file the progress came from. Two parameter tables apply the
 * same test body to several kinds of damaged stores and refused imports.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

namespace fs = std::filesystem;
using test::RunDeadhills;
using test::SavedStore;

// Runs one or more SQL statements on a file, which sqlite3_open creates if it is missing; some
// tests rely on that to build a store from nothing. The function returns void because ASSERT_EQ
// needs it, and a failed ASSERT leaves only this helper, not the calling test.
void Exec(const std::string& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message stays null on success, and sqlite3_free accepts null.
    sqlite3_free(error);
    sqlite3_close(db);
}

// key -> "kind value", every row of the prefs table.
std::map<std::string, std::string> Rows(const std::string& file)
{
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Read-only, so looking at a missing file does not create it. The statement then stays null,
    // sqlite3_step returns no row and the map comes back empty.
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // The kind is what the store claims and typeof is what SQLite really holds. Comparing both
    // catches a number that came back as text.
    sqlite3_prepare_v2(db, "SELECT key, kind, typeof(value), value FROM prefs", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto column = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))); };
        rows[column(0)] = column(1) + " " + column(2) + " " + column(3);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Every file under dir with its bytes: "nothing changed" means this is the same after.
std::map<std::string, std::string> Snapshot(const std::string& dir)
{
    // Keyed by path, so a comparison notices added and removed files as well as changed bytes.
    // Empty folders and write times are not part of it.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) files[entry.path().string()] = test::ReadWholeFile(entry.path().string());
    }
    return files;
}

// A player past the tutorial with this many coins.
void PutPlayer(const std::string& file, int coins)
{
    SavedStore store(file);
    store.Put("showTutorial", "int", "0");
    store.Put("coins", "int", std::to_string(coins));
}

// Reads the balance the game itself reports, which shows that the progress was loaded and not
// merely present in a file.
int ReportedCoins(const std::string& report)
{
    std::ifstream in(report);
    return nlohmann::json::parse(in)["balances"]["coins"].get<int>();
}

// Uses the local time zone, which the game process inherits from the test, so both write the same
// minute for one moment.
std::string LocalMinute(std::time_t seconds)
{
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

void SetWriteTime(const std::string& file, std::time_t seconds)
{
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it is set.
    const auto system = std::chrono::system_clock::from_time_t(seconds);
    fs::last_write_time(file, std::chrono::file_clock::from_sys(system));
}

// One way to ruin a healthy store. The name becomes part of the test name, so it may hold only
// letters, digits and underscores; the plain function pointer means that the lambdas cannot
// capture anything.
struct DamageCase {
    const char* name;
    void (*damage)(const std::string& store);
};

class RecoveryTest : public ::testing::TestWithParam<DamageCase> {};

// The newest backup is damaged too: the game skips it and comes back from the one before,
// and the menu says from when.
TEST_P(RecoveryTest, ADamagedStoreComesBackFromTheNewestSoundBackupAndTheMenuSaysSo)
{
    test::TempDir dir;
    const std::string store = dir.File("prefs.sqlite");
    fs::create_directories(dir.File("backups"));
    // Backup 1 is text, backups 2 and 3 are sound with 420 and 300 coins, and the store gets 999.
    // A result of 420 therefore proves the choice: 300 would mean one backup too many was skipped,
    // 999 that the damaged store was still used.
    std::ofstream(dir.File("backups/prefs-1.sqlite")) << "half a page of something";
    PutPlayer(dir.File("backups/prefs-2.sqlite"), 420);
    PutPlayer(dir.File("backups/prefs-3.sqlite"), 300);
    const std::time_t madeAt = 1798000000;
    // Must follow PutPlayer, since writing the file would set a new time. The fixed value lets the
    // messages be checked against the backup's own write time and not the time of the run.
    SetWriteTime(dir.File("backups/prefs-2.sqlite"), madeAt);
    PutPlayer(store, 999);
    GetParam().damage(store);

    const std::string report = dir.File("report.json");
    const test::RunResult run = RunDeadhills({"--headless", "--seconds", "5", "--data-dir", dir.path, "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("is damaged"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("backup " + dir.File("backups/prefs-1.sqlite") + " is not usable"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("restored the progress from backup " + dir.File("backups/prefs-2.sqlite") + ", made " +
                           LocalMinute(madeAt)),
              std::string::npos)
        << run.err;
    const std::string log = test::ReadWholeFile(dir.File("deadhills.log"));
    EXPECT_NE(log.find("menu notice: Your progress was damaged and has been restored from the backup of " + LocalMinute(madeAt)),
              std::string::npos)
        << log;
    EXPECT_EQ(ReportedCoins(report), 420);
    // The damaged store is not simply lost: a file with this suffix must remain beside the
    // restored one.
    EXPECT_TRUE(fs::exists(store + ".damaged-1"));
}

// The three cases fail at different depths: a file that is no database, a valid database with the
// wrong columns, and a store whose start is intact but whose later pages are not.
INSTANTIATE_TEST_SUITE_P(
    Damage, RecoveryTest,
    ::testing::Values(
        DamageCase{"NotADatabase", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << "not a database\n"; }},
        DamageCase{"WrongSchema",
                   [](const std::string& f) {
                       // Removed first, so that Exec creates a new database instead of meeting the
                       // existing prefs table.
                       fs::remove(f);
                       Exec(f, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES('coins', 999);");
                   }},
        DamageCase{"CorruptPages",
                   [](const std::string& f) {
                       // 2000 rows of 200 characters make about 400 KB, so the overwrite below
                       // lands inside the file and not past its end.
                       Exec(f, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                               "INSERT INTO prefs SELECT 'filler' || i, 'string', printf('%.200c', 'x') FROM n;");
                       // Opening for both reading and writing keeps the existing content; writing
                       // alone would empty the file.
                       std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
                       // The junk covers bytes 12288 to 45055, which is 8 pages of 4096 bytes
                       // after the first 3. The header stays whole, so the file still looks like a
                       // database.
                       io.seekp(4096 * 3);
                       const std::string junk(4096 * 8, '\x5a');
                       io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
                   }}),
    [](const auto& param) { return std::string(param.param.name); });

// The opposite limit of the recovery above: nothing is left to restore, so the game must neither
// claim a restore nor show a notice, and still exit normally.
TEST(RecoveryTest, WithEveryBackupDamagedTooTheGameStartsFresh)
{
    test::TempDir dir;
    fs::create_directories(dir.File("backups"));
    for (int n = 1; n <= 3; ++n) std::ofstream(dir.File("backups/prefs-" + std::to_string(n) + ".sqlite")) << "junk " << n;
    std::ofstream(dir.File("prefs.sqlite")) << "not a database either";

    const std::string report = dir.File("report.json");
    const test::RunResult run = RunDeadhills({"--headless", "--seconds", "5", "--data-dir", dir.path, "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("starting a fresh store"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("restored the progress"), std::string::npos) << run.err;
    EXPECT_EQ(test::ReadWholeFile(dir.File("deadhills.log")).find("menu notice"), std::string::npos);
    std::ifstream in(report);
    EXPECT_EQ(nlohmann::json::parse(in)["scene"], "lvl_tutorial") << "a new player starts with the tutorial";
}

// Each start copies the store it opened as backup 1 and shifts the older ones; three are kept.
TEST(BackupTest, EveryStartKeepsTheLastThreeStoresNewestFirst)
{
    test::TempDir dir;
    const std::string store = dir.File("prefs.sqlite");
    for (int start = 1; start <= 4; ++start) {
        // The table is created only on the first pass. The primary key lets INSERT OR REPLACE
        // overwrite the marker, so each start sees one row holding its own number.
        Exec(store, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                    "INSERT OR REPLACE INTO prefs VALUES('marker', 'int', " + std::to_string(start) + ")");
        // Two frames are enough, because the backup is made at the start and not during play.
        ASSERT_EQ(RunDeadhills({"--headless", "--frames", "2", "--scene", "render_demo", "--data-dir", dir.path}).exitCode, 0);
    }
    for (int n = 1; n <= 3; ++n) {
        const std::string backup = dir.File("backups/prefs-" + std::to_string(n) + ".sqlite");
        // After starts 1 to 4, backups 1, 2 and 3 hold markers 4, 3 and 2. The copy from start 1
        // has dropped out.
        EXPECT_EQ(Rows(backup)["marker"], "int integer " + std::to_string(5 - n)) << backup;
        EXPECT_FALSE(fs::exists(backup + "-wal")) << "a backup stands alone";
    }
    // Counts every entry in the folder, so a fourth backup or a leftover side file fails here too.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("backups")), fs::directory_iterator()), 3);
}

// Every kind of value, and a best-run ghost, survive the trip through a file.
TEST(SaveFileTest, ExportThenImportIntoAnotherDataDirKeepsEveryKeyAndKind)
{
    test::TempDir from, to;
    {
        // The values are chosen for their edges: a negative number, quotes inside a string, an
        // exponent and an empty list.
        SavedStore store(from.File("prefs.sqlite"));
        store.Put("coins", "int", "-7");
        store.Put("name", "string", "Ann \"the driver\"");
        store.Put("car3", "int[]", "[8,3,3,3,8,3,6,6]");
        store.Put("bestResults", "float[]", "[251.3,0.5,1e+30]");
        store.Put("unlockedCars", "bool[]", "[true,false,true]");
        store.Put("empty", "int[]", "[]");
    }
    // Written as SQL after the SavedStore has closed, to add a real number and the separate ghosts
    // table with its binary samples.
    Exec(from.File("prefs.sqlite"),
         "INSERT INTO prefs VALUES('musicVolume', 'float', 0.25);"
         "CREATE TABLE ghosts(scene TEXT PRIMARY KEY, car INTEGER, levels TEXT, distance REAL, seconds REAL, version INTEGER, samples BLOB);"
         "INSERT INTO ghosts VALUES('lvl_1_1', 2, '[1,2]', 251.5, 19.25, 1, x'4448475401');");
    PutPlayer(to.File("prefs.sqlite"), 5);
    // Taken before the import, as this is the content that backup 1 must hold afterwards.
    const std::map<std::string, std::string> before = Rows(to.File("prefs.sqlite"));

    const std::string file = from.File("exported.sqlite");
    const test::RunResult exported = RunDeadhills({"--export-save", file, "--data-dir", from.path});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const test::RunResult imported = RunDeadhills({"--import-save", file, "--data-dir", to.path});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.err, "");

    // Comparing whole maps shows that the import replaces the rows and does not merge them: the
    // tutorial key put only into the target would otherwise remain.
    EXPECT_EQ(Rows(to.File("prefs.sqlite")), Rows(from.File("prefs.sqlite")));
    EXPECT_EQ(Rows(to.File("prefs.sqlite"))["musicVolume"], "float real 0.25");
    EXPECT_EQ(Rows(to.File("backups/prefs-1.sqlite")), before) << "the replaced progress is kept as the newest backup";
    sqlite3* db = nullptr;
    sqlite3_open(to.File("prefs.sqlite").c_str(), &db);
    sqlite3_stmt* ghost = nullptr;
    // hex turns the binary samples into text, so they can be compared with the literal that was
    // inserted.
    sqlite3_prepare_v2(db, "SELECT car, distance, hex(samples) FROM ghosts WHERE scene = 'lvl_1_1'", -1, &ghost, nullptr);
    ASSERT_EQ(sqlite3_step(ghost), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(ghost, 0), 2);
    EXPECT_EQ(sqlite3_column_double(ghost, 1), 251.5);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(ghost, 2)), "4448475401");
    sqlite3_finalize(ghost);
    sqlite3_close(db);
}

// An import file to refuse: make changes a valid file or replaces it, and reason is the fragment
// that the error line must contain, so a refusal for some other cause does not pass.
struct BadImport {
    const char* name;
    void (*make)(const std::string& file);
    const char* reason;
};

class RefusedImportTest : public ::testing::TestWithParam<BadImport> {};

TEST_P(RefusedImportTest, IsRefusedWithOneLineAndNothingChanges)
{
    test::TempDir dir, elsewhere;
    PutPlayer(dir.File("prefs.sqlite"), 77);
    // A first normal start lets the game create its own files, so the snapshot covers a data dir
    // that has been used and not just a lone store.
    ASSERT_EQ(RunDeadhills({"--headless", "--frames", "2", "--scene", "render_demo", "--data-dir", dir.path}).exitCode, 0);
    const std::string file = elsewhere.File("import.sqlite");
    // The file begins as a valid save with a striking amount, so in the cases that only alter it,
    // the alteration is what gets it refused.
    PutPlayer(file, 1000000);
    GetParam().make(file);
    // Taken after the first start and just before the import, so any difference comes from the
    // import. The import file lies in another folder and is not included.
    const auto before = Snapshot(dir.path);

    const test::RunResult run = RunDeadhills({"--import-save", file, "--data-dir", dir.path});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was changed"), std::string::npos) << run.err;
    // Compared inside EXPECT_TRUE, so a failure does not print the bytes of every file.
    EXPECT_TRUE(Snapshot(dir.path) == before) << "the data dir must be as it was";
}

// Most cases keep a readable database and break one rule. The size case stretches the file to 2 <<
// 30 bytes, which is the 2048 MB in its message. The range case stores 1 << 40, or 1099511627776,
// which does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Malicious, RefusedImportTest,
    ::testing::Values(
        BadImport{"OtherSchema", [](const std::string& f) { fs::remove(f); Exec(f, "CREATE TABLE prefs(key, value)"); },
                  "its prefs table has other columns"},
        BadImport{"ExtraTable", [](const std::string& f) { Exec(f, "CREATE TABLE notes(x)"); }, "table 'notes'"},
        BadImport{"Trigger",
                  [](const std::string& f) {
                      // If this trigger came along with the file, every later insert into prefs
                      // would empty the table.
                      Exec(f, "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
                  },
                  "trigger 'wipe'"},
        BadImport{"View", [](const std::string& f) { Exec(f, "CREATE VIEW everything AS SELECT * FROM prefs"); },
                  "view 'everything'"},
        BadImport{"TwoGigabytes",
                  [](const std::string& f) { fs::resize_file(f, 2ull << 30); },
                  "2048 MB, larger than any saved progress"},
        BadImport{"NotADatabase", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << "hello"; },
                  "not a SQLite database"},
        BadImport{"UnknownKind", [](const std::string& f) { Exec(f, "INSERT INTO prefs VALUES('x', 'blob', 1)"); },
                  "kind of 'x'"},
        BadImport{"IntOutOfRange", [](const std::string& f) { Exec(f, "UPDATE prefs SET value = 1 << 40 WHERE key = 'coins'"); },
                  "value of 'coins' is not a valid int"}),
    [](const auto& param) { return std::string(param.param.name); });

// The settings window's buttons: export, then import brings the exported progress back
// after it changed; a file reached through a symlink out of the data dir is refused.
TEST(SettingsSaveFileTest, ExportAndImportInTheSettingsWindowAndNothingFromOutsideTheDataDir)
{
    test::TempDir dir, outside;
    PutPlayer(dir.File("prefs.sqlite"), 640);
    const std::string script = dir.Write("export.txt", "4 tap settingsBtn\n5 tap exportSaveButton\n6 quit\n");
    ASSERT_EQ(RunDeadhills({"--headless", "--seconds", "7", "--data-dir", dir.path, "--script", script}).exitCode, 0);
    ASSERT_EQ(Rows(dir.File("saves/progress.sqlite"))["coins"], "int integer 640");

    // Changed while the game is not running. A later 640 can then come only from the exported
    // file, while 5 would mean that the import did nothing.
    Exec(dir.File("prefs.sqlite"), "UPDATE prefs SET value = 5 WHERE key = 'coins'");
    // The script has no quit, because the game restarts on the imported progress and must run on
    // until the time limit to report it.
    const std::string import = dir.Write("import.txt", "4 tap settingsBtn\n5 tap importSaveButton\n");
    const std::string report = dir.File("report.json");
    test::RunResult run = RunDeadhills({"--headless", "--seconds", "12", "--data-dir", dir.path, "--script", import, "--report", report});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReportedCoins(report), 640) << "the game restarted on the imported progress";
    EXPECT_NE(test::ReadWholeFile(dir.File("deadhills.log")).find("menu notice: Progress imported from saves/progress.sqlite"),
              std::string::npos);

    // A progress file planted outside, reached through a symlinked folder.
    fs::remove_all(dir.File("saves"));
    // The planted file is itself a valid save, so only its location can be the reason for the
    // refusal.
    PutPlayer(outside.File("progress.sqlite"), 123456);
    // The real folder had to be removed first, since a link cannot be created over an existing
    // path.
    fs::create_directory_symlink(outside.path, dir.File("saves"));
    run = RunDeadhills({"--headless", "--seconds", "12", "--data-dir", dir.path, "--script", import, "--report", report});
    // A refused import in the window leaves the game running to a normal exit with 0, unlike the
    // command line import, which ends with 2.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("cannot import saves/progress.sqlite: 'saves/progress.sqlite' leads out of the data dir; nothing was changed"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReportedCoins(report), 640);
    // The outside file must also keep its content: the refused import may not write through the
    // link.
    EXPECT_EQ(Rows(outside.File("progress.sqlite"))["coins"], "int integer 123456");
}

} // namespace
} // namespace dh
