#pragma once
#include <filesystem>
#include <string>

#include "platform/render/SpriteAtlas.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneFile.h"

namespace dh::test {

// Points the one assets folder somewhere else for a test, and back at the end. Readers
// that keep what they read by name forget it both ways.
class ScopedAssetsRoot {
public:
    explicit ScopedAssetsRoot(std::string folder) : previous(Resources::Root()) { Use(std::move(folder)); }
    ~ScopedAssetsRoot() { Use(previous); }
    ScopedAssetsRoot(const ScopedAssetsRoot&) = delete;
    ScopedAssetsRoot& operator=(const ScopedAssetsRoot&) = delete;

private:
    static void Use(std::string folder)
    {
        Resources::SetRoot(std::move(folder));
        SceneFile::ClearCache();
        SpriteAtlas::Clear();
    }

    std::string previous;
};

// Makes `folder` read like the built assets, each entry linked, except for its own empty
// scenes/: for tests that write scene files of their own.
inline void LinkBuiltAssetsBesideOwnScenes(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    const fs::path built = Resources::ChooseRoot("", "");
    fs::create_directories(folder / "scenes");
    for (const auto& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() == "scenes") continue;
        const fs::path link = folder / entry.path().filename();
        fs::remove(link);
        fs::create_directory_symlink(entry.path(), link);
    }
}

} // namespace dh::test
