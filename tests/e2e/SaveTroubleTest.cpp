// A damaged, unwritable or full store never stops the game: a damaged file is set aside or
// repaired with a clear line, and a store that cannot be written keeps what it holds while
// the game plays on from memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

namespace fs = std::filesystem;
using test::RunDeadhills;
using test::SavedStore;

int CountOf(const std::string& text, const std::string& fragment)
{
    int count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
    return count;
}

// A player's store: past the tutorial, on section 1-2, with coins and an upgraded car,
// padded with enough rows to span many pages.
void PutPlayer(const std::string& store)
{
    SavedStore saved(store);
    saved.Put("showTutorial", "int", "0");
    saved.Put("coins", "int", "2000");
    saved.Put("gems", "int", "77");
    saved.Put("actualSectionId", "int", "2");
    saved.Put("level_1_2unlocked", "int", "1");
    saved.Put("car0", "int[]", "[1,0,0,0,2,0,0,0]");
    for (int i = 0; i < 300; ++i) saved.Put("padding" + std::to_string(i), "string", std::string(40, 'p'));
}

class SaveTroubleTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string data = dir.File("data");
    std::string store = data + "/prefs.sqlite";
    std::string report = dir.File("report.json");

    void SetUp() override { fs::create_directories(data); }

    // One start from the splash to the garage.
    test::RunResult Start(const std::string& script = "", const std::function<bool()>& inChild = {})
    {
        std::vector<std::string> args{"--headless", "--data-dir", data, "--seconds", "9", "--report", report};
        if (!script.empty()) args.insert(args.end(), {"--script", dir.Write("script.txt", script)});
        return RunDeadhills(args, inChild);
    }
    nlohmann::json Report() const { return nlohmann::json::parse(test::ReadWholeFile(report)); }
};

TEST_F(SaveTroubleTest, ADamagedStoreIsSetAsideOrRepairedAndTheGameReachesTheGarage)
{
    struct Case {
        const char* name;
        void (*damage)(const std::string& store);
        const char* logged;
        bool keepsThePlayer;  // repaired in place: everything but the bad row stays
    };
    const Case cases[] = {
        {"truncated", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) / 2); }, "is damaged", false},
        {"random bytes",
         [](const std::string& f) {
             std::mt19937 random(5);
             std::string bytes(8192, '\0');
             for (char& b : bytes) b = static_cast<char>(random());
             std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
         },
         "is damaged", false},
        {"a wrong schema", [](const std::string& f) {
             fs::remove(f);
             SavedStore(f).Put("x", "int", "1");  // a prefs table ...
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "DROP TABLE prefs; CREATE TABLE prefs(name, data)", nullptr, nullptr, nullptr);  // ... of other columns
             sqlite3_close(db);
         },
         "is damaged (unexpected table layout)", false},
        {"a wrong kind in a row",
         [](const std::string& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "UPDATE prefs SET value = 'lots' WHERE key = 'coins'", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "dropped row 'coins' (int) holding 'lots'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        PutPlayer(store);
        c.damage(store);
        const std::string damaged = test::ReadWholeFile(store);

        const test::RunResult run = Start();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // A fresh store is a new player's: the first start is the tutorial.
        EXPECT_EQ(Report()["scene"], c.keepsThePlayer ? "menu" : "lvl_tutorial") << run.err;
        EXPECT_NE(run.err.find(c.logged), std::string::npos) << run.err;
        const std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
        if (c.keepsThePlayer) {
            EXPECT_EQ(saved.count("coins"), 0u);
            EXPECT_EQ(saved.at("gems"), "77");
            EXPECT_EQ(saved.at("actualSectionId"), "2");
            EXPECT_EQ(saved.at("car0"), "[1,0,0,0,2,0,0,0]");
            EXPECT_FALSE(fs::exists(store + ".damaged-1"));
        } else {
            EXPECT_TRUE(test::ReadWholeFile(store + ".damaged-1") == damaged) << "set aside as it was";
            EXPECT_NE(run.err.find("starting a fresh store"), std::string::npos);
        }
    }
}

// The data folder read-only, or a disk too full to take a byte: the player buys an upgrade,
// the game says once that it cannot save, and the store on disk is what it was. (A disk
// that fills in the middle of a session is the store's own test.)
TEST_F(SaveTroubleTest, AFullDiskOrAReadOnlyFolderKeepsTheGameRunningAndTheSaveAsItWas)
{
    struct Case {
        const char* name;
        bool readOnly;
    };
    for (const Case c : {Case{"full disk", false}, Case{"read-only folder", true}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        PutPlayer(store);
        // One clean start first, so the store is the game's own (checkpointed, WAL mode).
        ASSERT_EQ(Start().exitCode, 0);
        const std::map<std::string, std::string> before = SavedStore::ReadAll(store);
        // Others may enter and read; "nobody" writes only the report's folder.
        fs::permissions(dir.path, fs::perms::all);
        fs::remove(report);
        std::optional<test::ReadOnlyFolder> readOnly;
        if (c.readOnly) readOnly.emplace(data);
        const test::RunResult run = Start("6.0 tap Upgrade_Fuel\n6.6 tap buyButton\n7.4 tap closeButton\n", [&] {
            return c.readOnly ? test::LoseWriteAccessTo(data) : test::LimitFileSizes(1024);
        });
        // The read-only case comes last: where it cannot be made, the test says so and stops.
        if (run.exitCode == test::kCannotSimulate) GTEST_SKIP() << "cannot make a " << c.name << " here: this user writes anyway";
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(CountOf(run.err, "prefs: cannot save to " + store), 1) << run.err;
        // The notifications' file cannot be written either; it says so once as well.
        EXPECT_EQ(CountOf(run.err, "\nerror: prefs"), 1) << run.err;
        EXPECT_LE(CountOf(run.err, "\nerror: "), 2) << run.err;
        const nlohmann::json result = Report();
        EXPECT_EQ(result["scene"], "menu");
        EXPECT_LT(result["balances"]["coins"].get<int>(), 2000) << "the purchase went through, in memory";
        EXPECT_EQ(SavedStore::ReadAll(store), before);
        // And the next start with room to write has it all.
        const test::RunResult later = Start();
        EXPECT_EQ(later.exitCode, 0);
        EXPECT_EQ(later.err.find("error"), std::string::npos) << later.err;
        EXPECT_EQ(SavedStore::ReadAll(store).at("coins"), "2000");
    }
}

} // namespace
} // namespace dh
