#include "platform/resources/Resources.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"

namespace dh {

namespace {

std::vector<std::string>& Folders()
{
    static std::vector<std::string> folders;
    return folders;
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool CanOpen(const std::string& path)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

std::string Join(const std::string& folder, std::string_view path)
{
    if (folder.empty()) return std::string(path);
    return folder + (folder.back() == '/' ? "" : "/") + std::string(path);
}

} // namespace

void Resources::SetSearchFolders(std::vector<std::string> folders) { Folders() = std::move(folders); }

const std::vector<std::string>& Resources::SearchFolders() { return Folders(); }

std::vector<std::string> Resources::DefaultSearchFolders(const std::string& assetsOption, const std::string& executableDir)
{
    if (!assetsOption.empty()) return {assetsOption};
    const std::string installed = Join(executableDir, "assets");
    // The build tree's assets folder holds only generated art: not an installed copy.
    std::error_code error;
    const bool isBuildTree = std::filesystem::equivalent(installed, DEADHILLS_BUILD_ASSETS, error);
    if (!executableDir.empty() && IsFolder(installed) && !isBuildTree) return {installed};
    return {DEADHILLS_BUILD_ASSETS, DEADHILLS_SOURCE_ASSETS};
}

std::optional<std::string> Resources::Locate(std::string_view path)
{
    const bool hasExtension = std::filesystem::path(path).has_extension();
    for (const std::string& folder : Folders()) {
        const std::string full = Join(folder, path);
        if (CanOpen(full)) return full;
        if (hasExtension) continue;
        for (const char* extension : {".json", ".xml", ".txt"}) {
            if (CanOpen(full + extension)) return full + extension;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::ReadBytes(std::string_view path)
{
    const std::optional<std::string> full = Locate(path);
    if (!full) {
        Log::Warning("resources: no asset '" + std::string(path) + "' in the assets folder");
        return std::nullopt;
    }
    SDL_RWops* file = SDL_RWFromFile(full->c_str(), "rb");
    const Sint64 size = file ? SDL_RWsize(file) : -1;
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    const bool complete = size >= 0 && SDL_RWread(file, bytes.data(), 1, bytes.size()) == bytes.size();
    if (file) SDL_RWclose(file);
    if (!complete) {
        Log::Warning("resources: cannot read " + *full);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Resources::ReadText(std::string_view path)
{
    std::optional<std::vector<uint8_t>> bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace dh
