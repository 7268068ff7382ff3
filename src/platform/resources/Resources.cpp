/*
 * Turns asset paths into files under one root folder and reads them whole through SDL. The root is
 * either set explicitly or searched for on first use, then kept for later calls. Reads go through
 * Locate, which may add an extension, so callers can leave it off.
 */
#include "platform/resources/Resources.h"

#include <SDL.h>

#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/log/Log.h"

namespace dh {

namespace {

// The mutex guards folder. Unset means not chosen yet, while an empty string is a finished choice
// that leaves paths relative.
struct ChosenRoot {
    std::mutex mutex;
    std::optional<std::string> folder;
};

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
ChosenRoot& TheRoot()
{
    static ChosenRoot root;
    return root;
}

std::string Join(const std::string& folder, std::string_view path)
{
    if (folder.empty()) return std::string(path);
    return folder + (folder.back() == '/' ? "" : "/") + std::string(path);
}

// Tested by opening through SDL, because on Android assets lie inside the package, where
// filesystem checks cannot see them.
bool CanOpen(const std::string& path)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    SDL_RWclose(file);
    return true;
}

std::string ExecutableDir()
{
    char* basePath = SDL_GetBasePath();
    std::string dir = basePath ? basePath : "";
    SDL_free(basePath);
    return dir;
}

// Reads to the end, also from streams that do not know their size.
bool ReadAll(SDL_RWops* file, std::string& out)
{
    out.clear();
    // Negative when the size is unknown. That case and zero both go to the chunked loop, so an
    // empty file reads as an empty string and succeeds.
    const Sint64 size = SDL_RWsize(file);
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        return SDL_RWread(file, out.data(), 1, out.size()) == out.size();
    }
    char chunk[4096];
    size_t got;
    while ((got = SDL_RWread(file, chunk, 1, sizeof chunk)) > 0) out.append(chunk, got);
    return true;
}

} // namespace

bool Resources::HoldsAssets(const std::string& folder)
{
    // The error_code overload reports failures as false instead of throwing.
    std::error_code error;
    return !folder.empty() && std::filesystem::is_regular_file(Join(folder, "data/GameData.json"), error);
}

std::string Resources::ChooseRoot(const std::string& assetsOption, const std::string& executableDir)
{
    // An explicit option wins without a check, so a wrong folder shows up when assets are read.
    if (!assetsOption.empty()) return assetsOption;
    const std::string besideExecutable = executableDir.empty() ? "" : Join(executableDir, "assets");
    for (const std::string& folder : {besideExecutable, std::string(DEADHILLS_BUILD_ASSETS),
                                      std::string(DEADHILLS_SOURCE_ASSETS)}) {
        if (HoldsAssets(folder)) return folder;
    }
    return {};
}

void Resources::SetRoot(std::string folder)
{
    std::lock_guard lock(TheRoot().mutex);
    TheRoot().folder = std::move(folder);
}

std::string Resources::Root()
{
    ChosenRoot& root = TheRoot();
    std::lock_guard lock(root.mutex);
    // Runs under the lock so that only one thread chooses; ChooseRoot must not call Root() or it
    // would deadlock.
    if (!root.folder) root.folder = ChooseRoot("", ExecutableDir());
    return *root.folder;
}

std::string Resources::PathOf(std::string_view path) { return Join(Root(), path); }

std::optional<std::string> Resources::Locate(std::string_view path)
{
    const std::string full = PathOf(path);
    if (CanOpen(full)) return full;
    // Only bare names get extensions tried, in this order: "data/GameData" finds
    // data/GameData.json before any .xml or .txt.
    if (std::filesystem::path(path).has_extension()) return std::nullopt;
    for (const char* extension : {".json", ".xml", ".txt"}) {
        if (CanOpen(full + extension)) return full + extension;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

// On false, error holds the reason and out must not be used, as a read may have stopped part-way.
bool Resources::Read(std::string_view path, std::string& out, std::string& error)
{
    const std::optional<std::string> full = Locate(path);
    if (!full) {
        error = "no asset '" + std::string(path) + "' in " + (Root().empty() ? "the package" : Root());
        return false;
    }
    SDL_RWops* file = SDL_RWFromFile(full->c_str(), "rb");
    const bool complete = file && ReadAll(file, out);
    if (file) SDL_RWclose(file);
    if (!complete) error = "cannot read " + *full;
    return complete;
}

std::optional<std::string> Resources::ReadText(std::string_view path)
{
    std::string text, error;
    if (Read(path, text, error)) return text;
    Log::Warning("resources: " + error);
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::ReadBytes(std::string_view path)
{
    std::optional<std::string> text = ReadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

} // namespace dh
