#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "e2e/RunDeadhills.h"

namespace dh {
namespace {

using test::RunDeadhills;

// A store written by hand, as an older build left it: no meta table, arrays as JSON text.
class SavedStore {
public:
    explicit SavedStore(const std::string& file)
    {
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr, nullptr, nullptr);
    }
    ~SavedStore() { sqlite3_close(db); }
    SavedStore(const SavedStore&) = delete;
    SavedStore& operator=(const SavedStore&) = delete;

    void Put(const std::string& key, const std::string& kind, const std::string& value)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
        if (kind == "int") sqlite3_bind_int(statement, 3, std::stoi(value));
        else sqlite3_bind_text(statement, 3, value.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << key;
        sqlite3_finalize(statement);
    }

    static std::map<std::string, std::string> ReadAll(const std::string& file)
    {
        std::map<std::string, std::string> values;
        sqlite3* reader = nullptr;
        sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(reader, "SELECT key, value FROM prefs", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        }
        sqlite3_finalize(statement);
        sqlite3_close(reader);
        return values;
    }

private:
    sqlite3* db = nullptr;
};

TEST(SavedProgressTest, FinishedOlderSaveContinuesWithTheFirstNewCar)
{
    test::TempDir dir;
    const std::string store = dir.File("prefs.sqlite");
    {
        SavedStore old(store);
        old.Put("showTutorial", "int", "0");
        old.Put("isGameFinished", "int", "1");
        for (int car = 0; car < 4; ++car) old.Put("car" + std::to_string(car), "int[]", "[8,3,3,3,8,3,6,6]");
        old.Put("unlockedCars", "bool[]", "[true,true,true,true]");
        old.Put("actualStageId", "int", "4");
        old.Put("actualSectionId", "int", "3");
        old.Put("actualCarIndex", "int", "3");
    }

    const test::RunResult run = RunDeadhills({"--headless", "--seconds", "12", "--data-dir", dir.path});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["actualStageId"], "5");
    EXPECT_EQ(saved["actualSectionId"], "1");
    EXPECT_EQ(saved["actualCarIndex"], "4");
    EXPECT_EQ(saved["isGameFinished"], "0");
    EXPECT_EQ(saved["unlockedCars"], "[true,true,true,true,true,false,false,false,false,false,false,false]");
    EXPECT_EQ(saved["level5unlocked"], "1");
    EXPECT_EQ(saved["level_5_1unlocked"], "1");
    EXPECT_EQ(saved["car0"], "[8,3,3,3,8,3,6,6]");
    EXPECT_EQ(saved.count("car4"), 0u);
}

} // namespace
} // namespace dh
