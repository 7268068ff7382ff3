#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

// The one way to read assets: by path relative to the one assets folder
// ("localized_texts/text", "data/GameData.json", "skeletons/small_zombie.json"). Reads go
// through SDL so that on Android they come from the package.
class Resources {
public:
    // The assets folder for this start: the option when given; else the first of
    // <executable dir>/assets, the build tree's and the source tree's folder that holds the
    // game data; else none (paths read as they stand, as an Android package stores them).
    static std::string ChooseRoot(const std::string& assetsOption, const std::string& executableDir);
    // A folder holding the game data, the mark of a complete assets folder.
    static bool HoldsAssets(const std::string& folder);
    static void SetRoot(std::string folder);
    // Chosen next to the running executable on first use when nobody set it (tests, tools).
    static std::string Root();

    static std::string PathOf(std::string_view path);
    // The full path of an asset that exists. A path without extension also finds the file
    // with .json, .xml or .txt appended, so "localized_texts/text" finds text.xml.
    static std::optional<std::string> Locate(std::string_view path);
    static bool Exists(std::string_view path);
    // The whole file; false with the reason in error. Never logs: worker threads call it.
    static bool Read(std::string_view path, std::string& out, std::string& error);
    // Nothing, with a warning in the log, when the asset is missing or unreadable.
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
};

} // namespace dh
