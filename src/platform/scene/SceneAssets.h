#pragma once
#include <string>
#include <string_view>

namespace dh {

// Where scene and prefab files come from: paths relative to the assets folders of
// Resources (the source tree's when none are set), read through SDL so the same code reads
// from an Android package. Never logs: the loader's worker thread calls it.
class SceneAssets {
public:
    static std::string PathOf(std::string_view relative);
    // The whole file; false (with a reason in error) when it cannot be read.
    static bool ReadText(std::string_view relative, std::string& out, std::string& error);
    static bool Exists(std::string_view relative);
    // Reads from this folder instead (tests); empty goes back to Resources. Forgets
    // cached prefabs.
    static void SetRoot(std::string directory);
    static std::string Root();
};

} // namespace dh
