#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/SaveFileCheck.h"

namespace dh {

// Saved progress to and from a file of the player's: the command line's --export-save and
// --import-save, and the settings window's buttons (a path under the data dir there).
class SaveTransfer {
public:
    // A consistent copy of the store at storePath, through SQLite's online backup API,
    // while the game may go on writing.
    static bool Export(const std::string& storePath, const std::string& file, std::string& error);
    // Checks file before anything is touched; then the current store becomes the newest
    // backup and every saved value and best-run ghost is replaced by the file's in one
    // transaction. Refused, nothing changes.
    static bool Import(const std::string& storePath, const std::string& file, std::string& error);
    // The same with a file already read and checked (SaveFileCheck::Read).
    static bool Import(const std::string& storePath, const SaveFileCheck::Contents& contents, const std::string& file,
                       std::string& error);
    // dataDir/relative, resolved, when it stays inside the data dir: no "..", no absolute
    // path, no symlink leading out.
    static std::optional<std::string> UnderDataDir(const std::string& dataDir, std::string_view relative, std::string& error);
};

} // namespace dh
