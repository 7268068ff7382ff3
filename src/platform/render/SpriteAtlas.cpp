/*
 * Turns "atlas/sprite" names into sprite regions, parsing an atlas's text index the first time one
 * of its names is asked for. A lookup splits the name, finds or loads the atlas in one
 * process-wide library, then searches that atlas by full name; a miss ends at a shared
 * placeholder. Lookups leave sized pages unread, while preloading and releasing manage their
 * pixels separately, without disturbing the sprites. In an index, page lines must come before the
 * sprite lines that refer to them.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <sstream>

#include "platform/audio/ParallelJobs.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

namespace {

// The scene loader's worker reads indexes and pages too: the map is shared under the lock.
// Atlases are never moved or freed but by Clear, so sprites handed out stay valid.
struct Library {
    std::recursive_mutex mutex;
    std::map<std::string, std::unique_ptr<SpriteAtlas::Atlas>, std::less<>> atlases;  // null: failed to load
    std::set<std::string, std::less<>> reported;
    std::unique_ptr<Image> placeholderImage;
    // Starts at 1, so a holder whose remembered generation is still 0 sees its cache as stale.
    uint32_t generation = 1;
    Sprite placeholder;
};

Library& Lib()
{
    static Library library;
    return library;
}

// Built on first use, so callers must hold the library lock. Clear leaves it alone, and references
// to it outlive the atlases. At 64 pixels and 100 per unit it covers 0.64 world units.
const Sprite& Placeholder()
{
    Library& lib = Lib();
    if (!lib.placeholderImage) {
        lib.placeholderImage = Image::Placeholder(64);
        lib.placeholder = {"placeholder", lib.placeholderImage.get(), {0, 0, 64, 64}, 100.0f, true};
    }
    return lib.placeholder;
}

bool ParseLine(const std::string& line, SpriteAtlas::Atlas& atlas, const std::string& directory)
{
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "page") {
        size_t index = 0;
        std::string file;
        int width = 0, height = 0;
        // Pages must be numbered 0, 1, 2 in file order, because sprites find theirs by position in
        // the vector.
        if (!(in >> index >> file) || index != atlas.pages.size()) return false;
        const std::string path = directory + "/" + file;
        // An index without sizes (older builds) reads its page at once.
        if (!(in >> width >> height) || width <= 0 || height <= 0) {
            atlas.pages.push_back(Image::LoadAsset(path));
        } else if (Resources::Exists(path)) {
            atlas.pages.push_back(Image::LazyAsset(path, width, height));
        } else {
            Log::Error("cannot load image: no asset '" + path + "'");
            // The null keeps the slot: if page 1 is absent, page 2 still meets a vector of size 2
            // and is accepted. Only sprites on page 1 are then rejected.
            atlas.pages.push_back(nullptr);
        }
        return atlas.pages.back() != nullptr;
    }
    if (kind == "sprite") {
        Sprite sprite;
        size_t page = 0;
        if (!(in >> sprite.name >> page >> sprite.pixelRect.x >> sprite.pixelRect.y >> sprite.pixelRect.width >>
              sprite.pixelRect.height >> sprite.pixelsPerUnit)) {
            return false;
        }
        if (page >= atlas.pages.size() || !atlas.pages[page] || sprite.pixelsPerUnit <= 0.0f) return false;
        sprite.image = atlas.pages[page].get();
        sprite.name = atlas.name + "/" + sprite.name;
        // An index rather than a pointer, since the vector may still reallocate while lines are
        // parsed. A repeated name resolves to its last line.
        atlas.byName[sprite.name] = atlas.sprites.size();
        atlas.sprites.push_back(std::move(sprite));
        return true;
    }
    return line.empty() || line[0] == '#';
}

SpriteAtlas::Atlas* FindAtlas(std::string_view atlasName)
{
    Library& lib = Lib();
    std::lock_guard lock(lib.mutex);
    auto it = lib.atlases.find(atlasName);
    if (it == lib.atlases.end()) {
        const std::string name(atlasName);
        // A failed load is stored as null too, so later lookups neither retry nor log it again
        // until Clear. Loading under the lock keeps two threads from parsing the same index.
        it = lib.atlases.emplace(name, SpriteAtlas::LoadAtlas("art", name)).first;
    }
    return it->second.get();
}

const Sprite* Resolve(std::string_view name)
{
    // Splits at the last slash, so "a/b/c" means sprite c of atlas "a/b".
    size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    SpriteAtlas::Atlas* atlas = FindAtlas(name.substr(0, slash));
    if (!atlas) return nullptr;
    auto it = atlas->byName.find(name);
    return it == atlas->byName.end() ? nullptr : &atlas->sprites[it->second];
}

} // namespace

// Null only when the index cannot be read; a bad line costs just its own entry.
std::unique_ptr<SpriteAtlas::Atlas> SpriteAtlas::LoadAtlas(const std::string& directory, const std::string& atlasName)
{
    const std::string path = directory + "/" + atlasName + ".atlas";
    std::string text, error;
    if (!Resources::Read(path, text, error)) {
        Log::Error("cannot read atlas index: " + error);
        return nullptr;
    }
    auto atlas = std::make_unique<Atlas>();
    atlas->name = atlasName;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!ParseLine(line, *atlas, directory)) {
            Log::Error(path + ":" + std::to_string(lineNumber) + ": bad atlas line skipped");
        }
    }
    return atlas;
}

const Sprite& SpriteAtlas::Get(std::string_view name)
{
    if (const Sprite* sprite = Resolve(name)) return *sprite;
    Library& lib = Lib();
    std::lock_guard lock(lib.mutex);
    if (lib.reported.emplace(name).second) Log::Error("missing sprite '" + std::string(name) + "', drawing a placeholder");
    return Placeholder();
}

bool SpriteAtlas::Has(std::string_view name) { return Resolve(name) != nullptr; }


uint32_t SpriteAtlas::Generation() { return Lib().generation; }

void SpriteAtlas::Clear()
{
    std::lock_guard lock(Lib().mutex);
    // Raised before the atlases go, as every sprite pointer into them dies here.
    ++Lib().generation;
    Lib().atlases.clear();
    Lib().reported.clear();
}

namespace {

bool IsAtlasName(std::string_view atlasName)
{
    return !atlasName.empty() && Resources::Exists("art/" + std::string(atlasName) + ".atlas");
}

} // namespace

void SpriteAtlas::Preload(const std::vector<std::string>& spriteNames)
{
    // A set, so a page shared by many sprites is read by one job only.
    std::set<const Image*> wanted;
    for (const std::string& name : spriteNames) {
        const size_t slash = name.rfind('/');
        // Only names of atlases that exist: a stray path must not log a missing atlas.
        if (slash == std::string::npos || !IsAtlasName(std::string_view(name).substr(0, slash))) continue;
        if (const Sprite* sprite = Resolve(name)) wanted.insert(sprite->image);
    }
    // Outside the lock, the main thread goes on drawing while the pages are read, a few at once.
    const std::vector<const Image*> pages(wanted.begin(), wanted.end());
    // hardware_concurrency may return 0 when unknown, which becomes one thread; 16 cores give
    // four.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    ParallelJobs::Run(pages.size(), threads, [&pages](size_t i) { pages[i]->Preload(); });
}

void SpriteAtlas::ReleaseAllBut(const std::vector<std::string>& spriteNames)
{
    Library& lib = Lib();
    std::lock_guard lock(lib.mutex);
    std::set<const Image*> kept;
    for (const std::string& name : spriteNames) {
        const size_t slash = name.rfind('/');
        if (slash == std::string::npos) continue;
        // Searches loaded atlases directly instead of through Resolve, so releasing never loads an
        // index. An empty name list releases every page.
        auto atlas = lib.atlases.find(std::string_view(name).substr(0, slash));
        if (atlas == lib.atlases.end() || !atlas->second) continue;
        auto sprite = atlas->second->byName.find(name);
        if (sprite != atlas->second->byName.end()) kept.insert(atlas->second->sprites[sprite->second].image);
    }
    for (auto& [atlasName, atlas] : lib.atlases) {
        if (!atlas) continue;
        for (auto& page : atlas->pages) {
            if (page && !kept.contains(page.get())) page->Release();
        }
    }
}

size_t SpriteAtlas::ResidentBytes()
{
    Library& lib = Lib();
    std::lock_guard lock(lib.mutex);
    size_t bytes = 0;
    for (auto& [atlasName, atlas] : lib.atlases) {
        if (!atlas) continue;
        for (auto& page : atlas->pages) {
            // Four bytes a pixel: a resident 2048 x 1024 page adds 8388608. Widening before
            // multiplying avoids int overflow.
            if (page && page->Resident()) bytes += static_cast<size_t>(page->width()) * static_cast<size_t>(page->height()) * 4;
        }
    }
    return bytes;
}

} // namespace dh
