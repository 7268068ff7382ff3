#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Sprite.h"

namespace dh {

// The built art: "<atlas>/<sprite>" names ("props/crate") resolve to regions of the pages the
// build packed into the assets' art/<atlas>.png with the index art/<atlas>.atlas. An atlas's
// index loads on first use, each page's pixels when first drawn or preloaded. A name that
// does not resolve gets the placeholder sprite and one logged error.
class SpriteAtlas {
public:
    static const Sprite& Get(std::string_view name);
    // True when the name resolves to real art (loads its atlas if needed).
    static bool Has(std::string_view name);
    // Drops every loaded atlas (tests, a changed assets folder); sprites got earlier become
    // invalid, which a changed Generation() tells holders of cached pointers.
    static void Clear();
    static uint32_t Generation();

    // Reads the pages that hold these sprites (names that are no sprite are ignored). Safe on
    // the scene loader's worker: a scene's art is read while the loading screen still runs.
    static void Preload(const std::vector<std::string>& spriteNames);
    // Drops the pixels of every page that holds none of these sprites; a page wanted again
    // is read again. Main thread, once the scenes that used the others are gone.
    static void ReleaseAllBut(const std::vector<std::string>& spriteNames);
    // Pixels of every page held in memory now, in bytes.
    static size_t ResidentBytes();

    // One atlas: its pages and sprites, read from an index file.
    struct Atlas {
        std::string name;
        std::vector<std::unique_ptr<Image>> pages;
        std::vector<Sprite> sprites;
        std::map<std::string, size_t, std::less<>> byName;  // full name to index in sprites
    };
    // Parses the index <directory>/<atlas>.atlas of the assets; problems are logged and the
    // lines skipped.
    static std::unique_ptr<Atlas> LoadAtlas(const std::string& directory, const std::string& atlasName);
};

} // namespace dh
