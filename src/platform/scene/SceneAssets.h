#pragma once
#include <string>
#include <string_view>

namespace dh {

// Where scene and prefab files come from: paths relative to the assets folder, read
// through SDL so the same code reads from an Android package.
class SceneAssets {
public:
    static std::string PathOf(std::string_view relative);
    // The whole file; false (with a reason in error) when it cannot be read.
    static bool ReadText(std::string_view relative, std::string& out, std::string& error);
    static bool Exists(std::string_view relative);
    // Points at another assets folder (tests, --assets); forgets cached prefabs.
    static void SetRoot(std::string directory);
    static std::string Root();
};

} // namespace dh
