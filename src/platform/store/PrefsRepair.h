#pragma once
#include <string>
#include <vector>

struct sqlite3;

namespace dh {

// Sets right what a hand edit, an older build or damage left in an opened store, keeping
// every value that can be kept. Runs inside the caller's transaction; each repair adds one
// line to notes, for the log once the repair is committed.
class PrefsRepair {
public:
    enum class Result { Ok, Unusable, Failed };

    // Creates missing tables; rebuilds a meta table of the wrong shape and a prefs table
    // whose key is not unique (the last row of a key wins). Unusable when prefs is not a
    // table or lacks a column we read; Failed when SQLite refused a statement (reason).
    static Result Schema(sqlite3* db, int schemaVersion, std::vector<std::string>& notes, std::string& reason);

    // Rows of a store from this version or older that the game cannot read as their kind:
    // a value that converts without loss is rewritten as its kind, anything else is dropped.
    static Result Rows(sqlite3* db, int schemaVersion, std::vector<std::string>& notes, std::string& reason);
};

} // namespace dh
