// lvl_1_1 played twice on autopilot: the first run becomes the section's ghost in the
// store's ghosts table, the second races it and the table keeps the better of the two.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

// One ghost as stored. The defaults of car and version differ from what the test expects of a real
// row.
struct Row {
    int car = -1;
    std::string levels;
    double distance = 0.0;
    double seconds = 0.0;
    int version = 0;
    std::vector<unsigned char> samples;
};

// Reads the ghost saved for a scene; empty when the query cannot be prepared, for instance without
// a ghosts table, or when the scene has no row.
std::optional<Row> GhostRow(const std::string& file, const char* scene)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    std::optional<Row> row;
    if (sqlite3_prepare_v2(db, "SELECT car, levels, distance, seconds, version, samples FROM ghosts WHERE scene = ?1",
                           -1, &s, nullptr) == SQLITE_OK) {
        // SQLITE_STATIC makes SQLite use the caller's string without copying it, which holds here
        // because the statement is finalized before the function returns.
        sqlite3_bind_text(s, 1, scene, -1, SQLITE_STATIC);
        if (sqlite3_step(s) == SQLITE_ROW) {
            row = Row{sqlite3_column_int(s, 0), reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                      sqlite3_column_double(s, 2), sqlite3_column_double(s, 3), sqlite3_column_int(s, 4), {}};
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, 5));
            // The blob belongs to the statement and goes away with it, so the bytes are copied out
            // before the finalize below.
            row->samples.assign(bytes, bytes + sqlite3_column_bytes(s, 5));
        }
    }
    // The statement goes before the connection, as sqlite3_close refuses to close while one is
    // still open. Finalizing null is harmless when the prepare failed.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return row;
}

TEST(GhostRaceTest, EachRunOfTheSectionLeavesTheBetterRunInTheGhostsTable)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string store = data + "/prefs.sqlite";
    std::filesystem::create_directories(data);
    SavedStore(store).Put("showTutorial", "int", "0");

    // Plays the section once and returns the first run of its report. All calls share the data
    // folder, which is how the second run finds the first one's ghost, while each name gets its
    // own report file.
    auto play = [&](const std::string& name, std::string* log = nullptr) {
        const std::string report = dir.File(name + ".json");
        const test::RunResult run = RunDeadhills({"--headless", "--scene", "lvl_1_1", "--seed", "7", "--data-dir", data,
                                                  "--report", report, "--autopilot", "--seconds", "40"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (log) *log = run.err;
        const nlohmann::json runs = nlohmann::json::parse(test::ReadWholeFile(report))["runs"];
        EXPECT_GE(runs.size(), 1u) << name;
        return runs.empty() ? nlohmann::json() : runs[0];
    };

    const nlohmann::json first = play("first");
    ASSERT_NE(first["end"], nullptr);
    // Taken before the second run, which may replace the row; the comparisons below need this
    // copy.
    const std::optional<Row> afterFirst = GhostRow(store, "lvl_1_1");
    ASSERT_TRUE(afterFirst) << "the first run of the section is its ghost";
    EXPECT_EQ(afterFirst->car, 0);
    // The store was seeded with no car, so the run is recorded with all eight upgrade levels at
    // zero.
    EXPECT_EQ(afterFirst->levels, "[0,0,0,0,0,0,0,0]");
    EXPECT_NEAR(afterFirst->distance, first["distance"].get<double>(), 0.01);
    EXPECT_GT(afterFirst->seconds, 5.0);
    EXPECT_EQ(afterFirst->version, 1);
    EXPECT_GT(afterFirst->samples.size(), 100u);

    std::string secondLog;
    const nlohmann::json second = play("second", &secondLog);
    EXPECT_NE(secondLog.find("ghost: racing the best run of lvl_1_1"), std::string::npos) << "no ghost raced";
    ASSERT_NE(second["end"], nullptr);
    const std::optional<Row> afterSecond = GhostRow(store, "lvl_1_1");
    ASSERT_TRUE(afterSecond);
    const double secondDistance = second["distance"].get<double>();
    // Which run wins is not fixed, so each outcome has its own check. Distances within 0.01 count
    // as equal: 500.000 and then 500.005 goes to the last branch, where time decides.
    if (secondDistance > afterFirst->distance + 0.01) {
        EXPECT_NEAR(afterSecond->distance, secondDistance, 0.01) << "the further run is the ghost now";
    } else if (secondDistance < afterFirst->distance - 0.01) {
        // Identical samples and time show that the row was left alone, which the distance by
        // itself would not prove.
        EXPECT_EQ(afterSecond->samples, afterFirst->samples) << "a shorter run must keep the first ghost";
        EXPECT_EQ(afterSecond->seconds, afterFirst->seconds);
    } else {
        EXPECT_LE(afterSecond->seconds, afterFirst->seconds) << "over the same distance the faster run is kept";
    }
}

TEST(GhostRaceTest, TheSettingsSwitchTurnsTheGhostOffForTheNextRuns)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string store = data + "/prefs.sqlite";
    std::filesystem::create_directories(data);
    SavedStore(store).Put("showTutorial", "int", "0");
    const std::string script = dir.File("switch.txt");
    // The taps are spaced out in game seconds, and the quit at 7 comes before the 10 second limit.
    std::ofstream(script) << "5 tap settingsBtn\n6.5 tap showGhostBtn\n7 quit\n";
    ASSERT_EQ(RunDeadhills({"--headless", "--data-dir", data, "--seconds", "10", "--script", script}).exitCode, 0);
    EXPECT_EQ(SavedStore::ReadAll(store)["showGhost"], "0");

    // The first run has no ghost to race in a new store, so it is the second that shows the switch
    // works; it also needs the setting to persist between processes.
    for (const char* name : {"first", "second"}) {
        const test::RunResult run = RunDeadhills({"--headless", "--scene", "lvl_1_1", "--seed", "7", "--data-dir", data,
                                                  "--autopilot", "--seconds", "30"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("ghost: racing"), std::string::npos) << name << " run raced a ghost with the switch off";
    }
    // Tests only that a row exists: switching the ghost off stops the racing, not the saving.
    EXPECT_TRUE(GhostRow(store, "lvl_1_1")) << "with the switch off the runs are still recorded";
}

} // namespace
} // namespace dh
