/*
 * Maps relative asset paths to real ones and reads the files through SDL. ReadText and Exists both
 * go through PathOf, so they agree on which folder counts. The root override is shared between
 * threads and is touched only under rootMutex.
 */
#include "platform/scene/SceneAssets.h"

#include <SDL.h>

#include <mutex>

#include "platform/resources/Resources.h"
#include "platform/scene/SceneFile.h"

namespace dh {

namespace {

std::mutex rootMutex;

std::string& RootPath()
{
    static std::string root;
    return root;
}

} // namespace

std::string SceneAssets::PathOf(std::string_view relative)
{
    std::string path(relative);
    std::lock_guard lock(rootMutex);
    // The override wins without a check that the file exists. Otherwise the source tree serves
    // when no folders are set, then the folder that has the file, then the first folder, so that
    // an error can still name a path.
    if (!RootPath().empty()) return RootPath() + "/" + path;
    const std::vector<std::string>& folders = Resources::SearchFolders();
    if (folders.empty()) return std::string(DEADHILLS_SOURCE_ASSETS) + "/" + path;
    if (std::optional<std::string> found = Resources::Locate(path)) return *found;
    return folders.front() + "/" + path;
}

bool SceneAssets::ReadText(std::string_view relative, std::string& out, std::string& error)
{
    std::string path = PathOf(relative);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    Sint64 size = SDL_RWsize(file);
    out.clear();
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        size_t got = SDL_RWread(file, out.data(), 1, out.size());
        // A short read leaves only the bytes that arrived, without zero padding.
        out.resize(got);
    } else {
        // Streams without a known size: read in chunks.
        char chunk[4096];
        size_t got;
        while ((got = SDL_RWread(file, chunk, 1, sizeof chunk)) > 0) out.append(chunk, got);
    }
    SDL_RWclose(file);
    return true;
}

bool SceneAssets::Exists(std::string_view relative)
{
    std::string path = PathOf(relative);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

void SceneAssets::SetRoot(std::string directory)
{
    {
        std::lock_guard lock(rootMutex);
        RootPath() = std::move(directory);
    }
    // Cached prefabs may come from the old root. The lock is released first, so rootMutex is not
    // held while the cache takes its own.
    SceneFile::ClearCache();
}

std::string SceneAssets::Root()
{
    std::lock_guard lock(rootMutex);
    return RootPath();
}

} // namespace dh
