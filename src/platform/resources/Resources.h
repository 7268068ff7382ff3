#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

// Reads assets by path relative to the assets folder ("localized_texts/text",
// "data/GameData.json"). Reads go through SDL so that on Android they come from the APK.
class Resources {
public:
    // Folders searched in order; the first that holds the path wins.
    static void SetSearchFolders(std::vector<std::string> folders);
    static const std::vector<std::string>& SearchFolders();
    // The assets option alone when given; else <executable dir>/assets when it exists;
    // else the build tree (generated art) and then the source tree.
    static std::vector<std::string> DefaultSearchFolders(const std::string& assetsOption, const std::string& executableDir);

    // The full path of an asset. A path without extension also finds the file with
    // .json, .xml or .txt appended, so "localized_texts/text" finds text.xml.
    static std::optional<std::string> Locate(std::string_view path);
    // Nothing, with a warning in the log, when the asset is missing or unreadable.
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
};

} // namespace dh
