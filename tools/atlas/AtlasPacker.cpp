// deadhills_atlas <out dir> <atlas name> <pixels per unit> [--page-side N] <png>...
// (pages are at most N pixels wide and tall, 2048 by default: smaller pages let a scene that
// draws a few sprites of a large atlas read only the pages that hold them)
// Writes <out dir>/<atlas>.png (and <atlas>_<n>.png for further pages) and <atlas>.atlas:
//   page <index> <file> <width> <height>
//   sprite <name> <page> <x> <y> <width> <height> <pixels per unit>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AtlasLayout.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int MaxPageSide = 2048;
constexpr int Padding = 4;
constexpr int Extrusion = Padding / 2;  // each neighbour gets half the gap

// Converts any readable image to four bytes per pixel, the layout that the pixel loops below index
// directly. The result is null if loading or converting fails.
SurfacePtr LoadRgba(const std::string& path)
{
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

// The first page has no number: atlas "hud" gives hud.png, then hud_1.png.
std::string PageFile(const std::string& atlas, size_t page)
{
    return page == 0 ? atlas + ".png" : atlas + "_" + std::to_string(page) + ".png";
}

// Fully transparent pixels next to visible ones take their neighbours' colour (alpha stays
// 0): filtering blends a visible pixel with its transparent neighbour, and rsvg leaves those
// black, which would draw a dark fringe round every shape.
void BleedColours(SDL_Surface& image, int passes)
{
    const int w = image.w, h = image.h;
    auto* pixels = static_cast<Uint8*>(image.pixels);
    // Marks pixels whose colour can be used; at first those with any alpha at all.
    std::vector<Uint8> known(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) known[static_cast<size_t>(y) * w + x] = pixels[y * image.pitch + x * 4 + 3] > 0;
    }
    for (int pass = 0; pass < passes; ++pass) {
        // New pixels are recorded in a copy, so a pass reads only colours known when it began.
        // Colour therefore spreads one pixel per pass, whatever the scan order.
        std::vector<Uint8> next = known;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (known[static_cast<size_t>(y) * w + x]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[static_cast<size_t>(ny) * w + nx]) continue;
                        const Uint8* n = pixels + ny * image.pitch + nx * 4;
                        for (int c = 0; c < 3; ++c) sum[c] += n[c];
                        ++count;
                    }
                }
                // With no known neighbour there is nothing to average, so the pixel waits for a
                // later pass or keeps its colour.
                if (count == 0) continue;
                Uint8* p = pixels + y * image.pitch + x * 4;
                for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>(sum[c] / count);
                next[static_cast<size_t>(y) * w + x] = 1;
            }
        }
        known = std::move(next);
    }
}

// Repeats the image's outer pixels into the padding around it, so filtering and repeats at
// a region's edge see the image's own colours rather than a neighbour's.
void Extrude(const SDL_Surface& image, SDL_Surface& page, int x, int y)
{
    for (int dy = -Extrusion; dy < image.h + Extrusion; ++dy) {
        // Clamping picks the nearest edge pixel, so corners repeat the corner pixel. In an image
        // 10 high, row -2 reads row 0 and row 11 reads row 9.
        const int sy = std::clamp(dy, 0, image.h - 1);
        for (int dx = -Extrusion; dx < image.w + Extrusion; ++dx) {
            const bool inside = dx >= 0 && dy >= 0 && dx < image.w && dy < image.h;
            const int px = x + dx, py = y + dy;
            // The inside is left to the blit in main, and anything beyond the page is skipped to
            // stay within its memory.
            if (inside || px < 0 || py < 0 || px >= page.w || py >= page.h) continue;
            const int sx = std::clamp(dx, 0, image.w - 1);
            const auto* from = static_cast<const Uint8*>(image.pixels) + sy * image.pitch + sx * 4;
            auto* to = static_cast<Uint8*>(page.pixels) + py * page.pitch + px * 4;
            std::copy(from, from + 4, to);
        }
    }
}

// Returns the exit code, so main can report and leave in one statement.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "deadhills_atlas: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) return Fail("usage: deadhills_atlas <out dir> <atlas> <pixels per unit> <png>...");
    const std::filesystem::path outDir = argv[1];
    const std::string atlas = argv[2];
    const std::string ppu = argv[3];
    int first = 4;
    int maxPageSide = MaxPageSide;
    if (std::string(argv[first]) == "--page-side") {
        if (argc < first + 3) return Fail("--page-side needs a size and at least one png");
        maxPageSide = std::atoi(argv[first + 1]);
        if (maxPageSide < 64 || maxPageSide > MaxPageSide) return Fail(std::string("bad page side ") + argv[first + 1]);
        first += 2;
    }

    std::vector<SurfacePtr> images;
    std::vector<std::string> names;
    std::vector<std::pair<int, int>> sizes;
    for (int i = first; i < argc; ++i) {
        SurfacePtr image = LoadRgba(argv[i]);
        if (!image) return Fail(std::string("cannot read ") + argv[i] + ": " + IMG_GetError());
        BleedColours(*image, 2);
        sizes.emplace_back(image->w, image->h);
        names.push_back(std::filesystem::path(argv[i]).stem().string());
        images.push_back(std::move(image));
    }

    dh::AtlasLayout layout(maxPageSide, Padding);
    if (!layout.Pack(sizes)) return Fail("atlas " + atlas + ": an image is larger than a page");

    std::ofstream index(outDir / (atlas + ".atlas"));
    for (size_t p = 0; p < layout.Pages().size(); ++p) {
        const auto& page = layout.Pages()[p];
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, page.width, page.height, 32, SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
        if (!surface) return Fail(std::string("cannot make a page: ") + SDL_GetError());
        SDL_FillRect(surface.get(), nullptr, 0);
        for (size_t i = 0; i < images.size(); ++i) {
            const auto& place = layout.Placements()[i];
            if (place.page != static_cast<int>(p)) continue;
            SDL_SetSurfaceBlendMode(images[i].get(), SDL_BLENDMODE_NONE);
            Extrude(*images[i], *surface, place.x, place.y);
            SDL_Rect target{place.x, place.y, images[i]->w, images[i]->h};
            SDL_BlitSurface(images[i].get(), nullptr, surface.get(), &target);
        }
        const std::string file = PageFile(atlas, p);
        if (IMG_SavePNG(surface.get(), (outDir / file).string().c_str()) != 0) {
            return Fail("cannot write " + file + ": " + IMG_GetError());
        }
        index << "page " << p << ' ' << file << ' ' << page.width << ' ' << page.height << '\n';
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& place = layout.Placements()[i];
        index << "sprite " << names[i] << ' ' << place.page << ' ' << place.x << ' ' << place.y << ' ' << images[i]->w
              << ' ' << images[i]->h << ' ' << ppu << '\n';
    }
    index.close();
    if (!index) return Fail("cannot write the index of " + atlas);
    return 0;
}
