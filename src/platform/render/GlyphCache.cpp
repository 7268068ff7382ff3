/*
 * Renders a run of text once, copies its alpha into a shared coverage page and answers later
 * requests for the same font and text from a map. On a miss, Get renders the run, has Place find
 * room, copies the pixels and touches the page so textures can follow. When Place finds no room,
 * Get clears the whole cache and places again, so regions obtained before that call go stale and
 * the generation moves on.
 */
#include "platform/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"

namespace dh {

namespace {

constexpr int Gap = 2;

// The rendered run is white: its alpha is all a coverage page keeps.
void CopyCoverage(SDL_Surface& rendered, SDL_Surface& page, int x, int y)
{
    SDL_LockSurface(&rendered);
    const SDL_PixelFormat& format = *rendered.format;
    for (int row = 0; row < rendered.h; ++row) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rendered.pixels) + row * rendered.pitch);
        uint8_t* out = static_cast<uint8_t*>(page.pixels) + (y + row) * page.pitch + x;
        for (int column = 0; column < rendered.w; ++column) {
            out[column] = static_cast<uint8_t>((in[column] & format.Amask) >> format.Ashift);
        }
    }
    SDL_UnlockSurface(&rendered);
}

std::string KeyOf(const Font& font, std::string_view utf8)
{
    std::string key = std::to_string(font.id());
    // The separator ends the digits of the id, so font 1 with "2a" and font 12 with "a" get
    // different keys.
    key += '\x1f';
    key += utf8;
    return key;
}

} // namespace

GlyphCache& GlyphCache::Instance()
{
    static GlyphCache cache;
    return cache;
}

uint32_t GlyphCache::Generation() { return Instance().generation; }

void GlyphCache::Clear()
{
    GlyphCache& cache = Instance();
    cache.entries.clear();
    // Pages stay allocated: regions handed out earlier never dangle, they only go stale.
    // Their textures are not sent again whole: each new run sends its own place (and the gap
    // around it), and nothing else of a page is drawn.
    for (Page& page : cache.pages) {
        SDL_FillRect(page.image->surface(), nullptr, 0);
        page.x = page.y = page.shelfHeight = 0;
    }
    cache.pagesInUse = 0;
    ++cache.generation;
}

GlyphCache::Page* GlyphCache::NewPage()
{
    if (pagesInUse == pages.size()) {
        if (pages.size() == MaxPages) return nullptr;
        pages.push_back({Image::Coverage(PageWidth, PageHeight)});
    }
    // The pointer holds only until the next push_back, which may move the pages. The images stay
    // put behind their unique_ptr, so entries can keep raw image pointers.
    return &pages[pagesInUse++];
}

// Fills shelves from left to right on the newest page in use; space left on earlier pages is not
// revisited. With x at 2000, a run 60 wide would need 2062 of 2048 pixels, so it starts a new
// shelf, and a shelf 30 high moves y down by 32. The run must fit an empty page, since a page just
// opened is not checked again.
bool GlyphCache::Place(int width, int height, Page*& page, int& x, int& y)
{
    page = pagesInUse > 0 ? &pages[pagesInUse - 1] : NewPage();
    if (!page) return false;
    if (page->x + width + Gap > PageWidth) {
        page->x = 0;
        page->y += page->shelfHeight + Gap;
        page->shelfHeight = 0;
    }
    if (page->y + height + Gap > PageHeight) {
        page = NewPage();
        if (!page) return false;
    }
    x = page->x;
    y = page->y;
    page->x += width + Gap;
    page->shelfHeight = std::max(page->shelfHeight, height);
    return true;
}

GlyphCache::Entry GlyphCache::Get(Font& font, std::string_view utf8)
{
    if (utf8.empty()) return {};
    GlyphCache& cache = Instance();
    const std::string key = KeyOf(font, utf8);
    if (auto it = cache.entries.find(key); it != cache.entries.end()) return it->second;

    font.UseScriptOf(utf8);
    const std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font.handle(), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    if (rendered->w + Gap > PageWidth || rendered->h + Gap > PageHeight) {
        Log::Error("text too long to draw in one piece: " + text);
        SDL_FreeSurface(rendered);
        return {};
    }
    Page* page = nullptr;
    int x = 0, y = 0;
    if (!cache.Place(rendered->w, rendered->h, page, x, y)) {
        // Place fails only when every page is in use. After the wipe it starts again at the first
        // page's corner, where the size check above ensures a fit.
        cache.Clear();
        cache.Place(rendered->w, rendered->h, page, x, y);
    }
    CopyCoverage(*rendered, *page->image->surface(), x, y);
    const float sentWidth = float(std::min(rendered->w + Gap, PageWidth - x));
    const float sentHeight = float(std::min(rendered->h + Gap, PageHeight - y));
    page->image->Touch({float(x), float(y), sentWidth, sentHeight});
    const Entry entry{page->image.get(), {float(x), float(y), float(rendered->w), float(rendered->h)}};
    SDL_FreeSurface(rendered);
    cache.entries.emplace(key, entry);
    return entry;
}

} // namespace dh
