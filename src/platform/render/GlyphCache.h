#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/Rect.h"

namespace dh {

class Font;
class Image;

// Shaped runs of glyphs rendered once in white and kept in shared pages of coverage (one
// byte a pixel), so labels draw as tinted regions of a few textures. When the pages are
// full they are wiped and refilled; Generation() changes then, and anyone holding regions
// lays out again.
class GlyphCache {
public:
    struct Entry {
        const Image* image = nullptr;
        Rect pixelRect;  // top-left origin in the page
    };

    static constexpr int PageWidth = 2048;
    static constexpr int PageHeight = 1024;
    static constexpr int MaxPages = 4;

    // The run's pixels, or an entry without image when the font cannot render it.
    static Entry Get(Font& font, std::string_view utf8);
    static uint32_t Generation();
    static void Clear();

private:
    struct Page {
        std::unique_ptr<Image> image;
        int x = 0;
        int y = 0;
        int shelfHeight = 0;
    };
    static GlyphCache& Instance();
    bool Place(int width, int height, Page*& page, int& x, int& y);
    Page* NewPage();

    std::vector<Page> pages;
    size_t pagesInUse = 0;
    std::unordered_map<std::string, Entry> entries;
    uint32_t generation = 1;
};

} // namespace dh
