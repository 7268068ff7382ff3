#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

namespace dh::test {

// A store written by hand, as an older build left it: no meta table, arrays as JSON text.
class SavedStore {
public:
    explicit SavedStore(const std::string& file)
    {
        sqlite3_open(file.c_str(), &db);
        // On a file that already has the table this statement fails and the rows stay as they are,
        // so several SavedStore objects can add to one file in turn.
        sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr, nullptr, nullptr);
    }
    ~SavedStore() { sqlite3_close(db); }
    // A copy would share the handle, and both destructors would close it.
    SavedStore(const SavedStore&) = delete;
    SavedStore& operator=(const SavedStore&) = delete;

    void Put(const std::string& key, const std::string& kind, const std::string& value)
    {
        sqlite3_stmt* statement = nullptr;
        // The key is the primary key, so a second Put of the same key replaces the row.
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", -1, &statement, nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text during the call.
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
        // The value column has no declared type, so SQLite keeps what is bound: a number for
        // "int", text for the other kinds. std::stoi throws when an "int" value does not start
        // with a number.
        if (kind == "int") sqlite3_bind_int(statement, 3, std::stoi(value));
        else sqlite3_bind_text(statement, 3, value.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << key;
        sqlite3_finalize(statement);
    }

    // A player past the tutorial driving car carId with these upgrade levels (Turbo, Tire,
    // Armor, Weapon, Fuel, Weight, Engine, Transmission).
    void PutCar(int carId, const std::string& levels)
    {
        Put("showTutorial", "int", "0");
        Put("actualCarIndex", "int", std::to_string(carId));
        Put("car" + std::to_string(carId), "int[]", levels);
    }

    // The same with every upgrade at its top.
    void PutFullyUpgradedCar(int carId) { PutCar(carId, "[8,3,3,3,8,3,6,6]"); }

    static std::map<std::string, std::string> ReadAll(const std::string& file)
    {
        std::map<std::string, std::string> values;
        sqlite3* reader = nullptr;
        // Without the create flag, a missing file is not brought into being by reading it.
        sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(reader, "SELECT key, value FROM prefs", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // sqlite3_column_text turns a stored integer 5 into "5", which is why tests compare
            // with strings. Its pointers last until the next step, so the map keeps copies.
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

} // namespace dh::test
