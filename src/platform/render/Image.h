#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Rect.h"

struct SDL_Surface;

namespace dh {

// RGBA pixels in memory that any backend can upload as a texture. Each image has an id that
// backends key their textures by; Touch() gives a new version after the pixels changed.
// An atlas page is read from its file only when its pixels are first wanted (on the loader's
// worker or at the first draw) and may drop them again when no scene needs it.
class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // An image of the assets ("art/props.png"); nullptr (with a logged error) when it is
    // missing or not an image.
    static std::unique_ptr<Image> LoadAsset(std::string_view path);
    // An image of the assets whose size is known (from an atlas index) and whose pixels are
    // read when first wanted. A file that turns out unreadable gives clear pixels, logged once.
    static std::unique_ptr<Image> LazyAsset(std::string path, int width, int height);
    // A file outside the assets, such as a saved screenshot.
    static std::unique_ptr<Image> Load(const std::string& path);
    // Takes ownership of any surface; it is converted to RGBA.
    static std::unique_ptr<Image> FromSurface(SDL_Surface* surface);
    // White ink at one byte of coverage per pixel, a quarter of RGBA's size: glyph pages.
    // Backends widen it to RGBA as they upload it; PixelAt reads it as white at that alpha.
    static std::unique_ptr<Image> Coverage(int width, int height);
    // A magenta and black checkerboard that shows where art failed to load.
    static std::unique_ptr<Image> Placeholder(int size);

    int width() const { return imageWidth; }
    int height() const { return imageHeight; }
    uint32_t id() const { return imageId; }
    uint32_t version() const { return imageVersion; }
    // After the pixels changed: all of them, or one region (pixels, top-left origin).
    void Touch();
    void Touch(Rect region);
    // The box around every region touched since that version; false when unknown (the
    // whole image changed or too long ago), so a texture must be made anew.
    bool ChangedSince(uint32_t version, Rect& region) const;
    // RGBA at (x, y), top-left origin.
    uint32_t PixelAt(int x, int y) const;

    // The pixels, read first if need be. Safe on any thread.
    SDL_Surface* surface() const;
    // Reads the pixels now (the loader's worker does, so no frame has to).
    void Preload() const { surface(); }
    // Drops the pixels of an image that can read them again; the next surface() does.
    void Release() const;
    bool Resident() const;
    bool Reloadable() const { return !source.empty(); }
    bool IsCoverage() const { return coverage; }
    // RGBA bytes of a region (pixels, top-left origin) of a coverage image, row after row.
    void WidenCoverage(int x, int y, int width, int height, std::vector<uint8_t>& rgba) const;

private:
    explicit Image(SDL_Surface* rgba);
    Image(std::string path, int width, int height);
    static SDL_Surface* Checkerboard(int width, int height);

    std::string source;  // asset path of a page that can be read again
    int imageWidth = 0;
    int imageHeight = 0;
    bool coverage = false;
    mutable std::mutex pixelsMutex;
    mutable SDL_Surface* pixels = nullptr;
    uint32_t imageId;
    uint32_t imageVersion = 0;
    // The last few touched regions by the version they made; width 0 marks a whole change.
    static constexpr size_t RecentCount = 16;
    std::array<std::pair<uint32_t, Rect>, RecentCount> recent{};
};

} // namespace dh
