// The ghosts table beside the prefs in the saved store's file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/log/Log.h"
#include "platform/store/SqliteGhostStore.h"
#include "platform/store/SqlitePrefs.h"
#include "support/TempDir.h"

namespace dh {
namespace {

std::string Query(const std::string& file, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    std::string answer = "<none>";
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        answer = text ? text : "<null>";
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return answer;
}

GhostRecord BestRun(double distance, double seconds)
{
    // Bytes of every value, a zero among them, so nothing treats the blob as text.
    return {"lvl_1_1", 4, "[8,3,3,3,8,3,6,6]", distance, seconds, 1, {'D', 'H', 0, 255, 7}};
}

// prefs stays open for the whole test, so each ghost store is a second connection to a file
// already in use.
class SqliteGhostStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::string file = dir.File("prefs.sqlite");
    SqlitePrefs prefs{file};
};

TEST_F(SqliteGhostStoreTest, AnOfferIsWrittenOnlyWhenItReplacesAndLastsPastAReopen)
{
    {
        SqliteGhostStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        bool sawNone = false;
        // The assignment is also the answer: with no stored row it sets sawNone and accepts the
        // offer.
        EXPECT_TRUE(store.Offer(BestRun(165.0, 19.0), [&sawNone](const auto& stored) { return sawNone = !stored; }));
        EXPECT_TRUE(sawNone);
        // The choice sees the stored row and a refusal writes nothing.
        EXPECT_FALSE(store.Offer(BestRun(100.0, 9.0), [](const auto& stored) { return stored->distance < 100.0; }));
    }
    SqliteGhostStore reopened(file);
    // Still the first run: the second offer was refused because the stored distance, 165, is not
    // below 100.
    EXPECT_EQ(reopened.Load("lvl_1_1"), BestRun(165.0, 19.0));
    // SQLite keeps the text of the CREATE statement, so this pins column names, types and order. A
    // changed layout would make older files count as foreign.
    EXPECT_EQ(Query(file, "SELECT sql FROM sqlite_master WHERE name = 'ghosts'"),
              "CREATE TABLE ghosts(scene TEXT PRIMARY KEY, car INTEGER, levels TEXT, distance REAL, seconds REAL, "
              "version INTEGER, samples BLOB)");
    EXPECT_EQ(Query(file, "SELECT typeof(samples) FROM ghosts"), "blob");
    // The prefs in the same file are untouched by the second connection.
    prefs.SetInt("coins", 12);
    EXPECT_EQ(prefs.GetInt("coins"), 12);

    reopened.Drop("lvl_1_1");
    EXPECT_FALSE(reopened.Load("lvl_1_1"));
}

TEST_F(SqliteGhostStoreTest, AGhostsTableOfAnotherLayoutIsLeftAloneAndGhostsLiveInMemory)
{
    // Puts a table of the same name but other columns in the file before the ghost store opens it.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE ghosts(scene TEXT, frames BLOB); INSERT INTO ghosts VALUES('lvl_1_1', x'00')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    LogCapture log;
    SqliteGhostStore store(file);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(log.Contains("ghosts: cannot use"));
    // Offers and loads still work without the file; the record is held by this store object.
    EXPECT_TRUE(store.Offer(BestRun(165.0, 19.0), [](const auto&) { return true; }));
    EXPECT_EQ(store.Load("lvl_1_1"), BestRun(165.0, 19.0));
    // The foreign row is counted by its own column and value, which shows that the table was
    // neither replaced nor written to.
    EXPECT_EQ(Query(file, "SELECT count(*) FROM ghosts WHERE frames = x'00'"), "1");
}

} // namespace
} // namespace dh
