#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/GhostStore.h"

namespace dh {

// Reads a saved-progress file the game did not write this session (an import) and
// accepts it only when it is exactly what the store writes: a SQLite database that passes
// a full integrity check, holding the prefs table (and the meta and ghosts tables) with
// their columns and nothing else, every row of a known kind with a value that kind can
// hold. Nothing in the file runs: it is opened read-only with its schema untrusted.
class SaveFileCheck {
public:
    // Far above any real store (a ghost per section is a few MB), far below a disk filler.
    static constexpr std::uintmax_t kMaxBytes = 64u << 20;

    struct PrefsRow {
        std::string key;
        std::string kind;
        std::variant<int64_t, double, std::string> value;
    };
    struct Contents {
        std::vector<PrefsRow> prefs;
        std::vector<GhostRecord> ghosts;
    };

    // The file's rows, or nothing with the reason in error.
    static std::optional<Contents> Read(const std::string& file, std::string& error);
};

} // namespace dh
