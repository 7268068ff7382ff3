/*
 * Runs the game binary as a separate process with different command lines and checks what comes
 * back: the exit code, stdout, stderr and the files left in the data folder. The fixture gives
 * each test its own temporary folder and paths for the data, the JSON report and the script. A
 * test first writes any script or store it needs, then starts the game and waits for it to end,
 * and only then reads the report, the log or the store's table list.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/RunDeadhills.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::RunResult;

// Gives the table names in sorted order, each followed by a space, so one string comparison checks
// the whole set. The read-only open does not create a missing file, which therefore gives an empty
// string.
std::string TableNames(const std::string& file)
{
    sqlite3* db = nullptr;
    std::string names;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) names += std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + " ";
        sqlite3_finalize(s);
    }
    // Outside the if because SQLite can hand back a handle even when the open fails, and that
    // handle must be closed too; closing null does nothing.
    sqlite3_close(db);
    return names;
}

class CommandLineTest : public ::testing::Test {
protected:
    // Must stay above data and report: members are initialized in declaration order and both paths
    // are built from it.
    test::TempDir dir;
    std::string data = dir.File("data");
    std::string report = dir.File("report.json");

    // Parses the file anew on each call and throws when it is not valid JSON, so tests check the
    // exit code of the run before they call it.
    nlohmann::json Report() const { return nlohmann::json::parse(test::ReadWholeFile(report)); }
    std::string WriteScript(const std::string& text) const
    {
        const std::string path = dir.File("script.txt");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game starts. A second call in the same test replaces the first script.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(CommandLineTest, VersionAndHelp)
{
    const RunResult version = RunDeadhills({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("Dead Hills ") + DEADHILLS_VERSION + "\n");
    const RunResult help = RunDeadhills({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--opened-from-notification ID"), std::string::npos);
}

TEST_F(CommandLineTest, BadInputIsOneLineOnStderrAndExitCodeTwo)
{
    const std::string badScript = WriteScript("0 press gas\n1 fly away\n");
    // The checks after the loop pick cases 4 and 7 by index, so a new case belongs at the end.
    const std::vector<std::vector<std::string>> cases = {
        {"--warp"},
        {"--headless", "--frames"},
        {"--frames", "ten"},
        {"--headless", "--data-dir", data, "--script", dir.File("missing.txt")},
        {"--headless", "--data-dir", data, "--script", badScript},
        {"--headless", "--data-dir", data, "--report", dir.File("no/such/folder/r.json")},
        {"--headless", "--data-dir", data, "--assets", dir.File("no-assets")},
        {"--headless", "--data-dir", data, "--assets", data},
    };
    for (const auto& args : cases) {
        const RunResult r = RunDeadhills(args);
        EXPECT_EQ(r.exitCode, 2) << args.back();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The first script line is a valid command, so the reported 2 shows that lines are counted
    // from one.
    EXPECT_NE(RunDeadhills(cases[4]).err.find(badScript + ":2: unknown command 'fly'"), std::string::npos);
    EXPECT_NE(RunDeadhills(cases[7]).err.find("not an assets folder " + data), std::string::npos);
}

TEST_F(CommandLineTest, HeadlessRunLeavesTheStoreTheLogAndTheReport)
{
    const RunResult r = RunDeadhills({"--headless", "--frames", "10", "--data-dir", data, "--report", report});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(TableNames(data + "/prefs.sqlite"), "ghosts meta prefs ");
    EXPECT_TRUE(std::filesystem::exists(data + "/deadhills.log"));
    const nlohmann::json j = Report();
    EXPECT_EQ(j["frames"], 10);
    // Ten frames at a fixed 1/60 s step make about 0.1667 s, however long the run really took.
    EXPECT_NEAR(j["seconds"].get<double>(), 10.0 / 60.0, 1e-6);
    EXPECT_TRUE(j["scene"].is_string());
    // Frame times are measured and differ between machines, so only their presence and sign are
    // checked.
    for (const char* key : {"mean", "p99", "max"}) {
        EXPECT_GE(j["frameTimeMs"][key].get<double>(), 0.0) << key;
    }
}

TEST_F(CommandLineTest, ScriptMovesTheVirtualClockAndQuits)
{
    const std::string script = WriteScript("# one second in, jump three hours ahead\n1 clock +3h\n1.5 quit\n");
    const RunResult r = RunDeadhills({"--headless", "--seconds", "10", "--now", "2024-03-07 09:05:00", "--script", script,
                                      "--data-dir", data, "--report", report});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Headless time is virtual: 60 frames are exactly one second of the wall clock.
    EXPECT_NE(test::ReadWholeFile(data + "/deadhills.log").find("clock: now 03/07/2024 12:05:01"), std::string::npos);
    // Quitting at 1.5 s comes after about 90 frames; one frame either way is allowed. The 10
    // second limit would have given 600, so this also shows that the script ended the run.
    EXPECT_NEAR(Report()["frames"].get<int>(), 91, 1);
}

TEST_F(CommandLineTest, SecondsLimitCountsUnscaledTime)
{
    ASSERT_EQ(RunDeadhills({"--headless", "--seconds", "2", "--data-dir", data, "--report", report}).exitCode, 0);
    EXPECT_EQ(Report()["frames"], 120);
}

TEST_F(CommandLineTest, SceneFlagStartsThatSceneAndAnUnknownNameFails)
{
    ASSERT_EQ(RunDeadhills({"--headless", "--frames", "3", "--scene", "lvl_1_1", "--data-dir", data, "--report", report}).exitCode, 0);
    EXPECT_EQ(Report()["scene"], "lvl_1_1");
    const RunResult unknown = RunDeadhills({"--headless", "--frames", "3", "--scene", "lvl_99_9", "--data-dir", data});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("no scene named 'lvl_99_9'"), std::string::npos);
}

TEST_F(CommandLineTest, DamagedStoreIsSetAsideAndTheGameStarts)
{
    // The stream below does not create folders; without this the garbage would never be written
    // and the game would find no store at all.
    std::filesystem::create_directories(data);
    std::ofstream(data + "/prefs.sqlite") << "garbage that is not a database";
    const RunResult r = RunDeadhills({"--headless", "--frames", "2", "--data-dir", data});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("is damaged"), std::string::npos);
    // The old bytes must survive under the new name while a fresh store with the usual tables
    // takes the original one.
    EXPECT_EQ(test::ReadWholeFile(data + "/prefs.sqlite.damaged-1"), "garbage that is not a database");
    EXPECT_EQ(TableNames(data + "/prefs.sqlite"), "ghosts meta prefs ");
}

} // namespace
} // namespace dh
