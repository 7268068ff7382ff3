#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Rect.h"

struct SDL_Surface;

namespace dh {

// RGBA pixels in memory that any backend can upload as a texture. Each image has an id that
// backends key their textures by; Touch() gives a new version after the pixels changed.
class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // An image of the assets ("art/props.png"); nullptr (with a logged error) when it is
    // missing or not an image.
    static std::unique_ptr<Image> LoadAsset(std::string_view path);
    // A file outside the assets, such as a saved screenshot.
    static std::unique_ptr<Image> Load(const std::string& path);
    // Takes ownership of any surface; it is converted to RGBA.
    static std::unique_ptr<Image> FromSurface(SDL_Surface* surface);
    // A magenta and black checkerboard that shows where art failed to load.
    static std::unique_ptr<Image> Placeholder(int size);

    int width() const;
    int height() const;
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

    SDL_Surface* surface() const { return pixels; }

private:
    explicit Image(SDL_Surface* rgba);

    SDL_Surface* pixels;
    uint32_t imageId;
    uint32_t imageVersion = 0;
    // The last few touched regions by the version they made; width 0 marks a whole change.
    static constexpr size_t RecentCount = 16;
    std::array<std::pair<uint32_t, Rect>, RecentCount> recent{};
};

} // namespace dh
