/*
 * Holds pixels for textures, either handed over at construction or read from an asset when
 * surface() first needs them. Ordinary images are brought to RGBA32, while coverage images keep
 * one byte per pixel and carry a flag that tells readers so. A mutex guards the pixel pointer in
 * surface(), Release and Resident. Touch numbers each change and records its region, from which
 * ChangedSince works out what a texture of an older version still lacks.
 */
#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace dh {

namespace {

uint32_t NextImageId()
{
    static std::atomic<uint32_t> next{1};
    return next++;
}

SDL_Surface* MakeRgba(int width, int height)
{
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

} // namespace

Image::Image(SDL_Surface* rgba)
    : imageWidth(rgba ? rgba->w : 0), imageHeight(rgba ? rgba->h : 0), pixels(rgba), imageId(NextImageId())
{
}

Image::Image(std::string path, int width, int height)
    : source(std::move(path)), imageWidth(width), imageHeight(height), imageId(NextImageId())
{
}

Image::Image(int width, int height) : Image(MakeRgba(width, height))
{
    SDL_FillRect(pixels, nullptr, 0);
}

Image::~Image() { SDL_FreeSurface(pixels); }

std::unique_ptr<Image> Image::Load(const std::string& path)
{
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* loaded = file ? IMG_Load_RW(file, 1) : nullptr;
    if (!loaded) {
        Log::Error("cannot load image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(loaded);
}

namespace {

SDL_Surface* ReadRgba(std::string_view path)
{
    std::string bytes, error;
    if (!Resources::Read(path, bytes, error)) {
        Log::Error("cannot load image: " + error);
        return nullptr;
    }
    // SDL reads straight from bytes without copying, so the buffer must outlive the decoding. The
    // final 1 makes IMG_Load_RW close the stream, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded) {
        Log::Error("cannot load image " + std::string(path) + ": " + IMG_GetError());
        return nullptr;
    }
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

} // namespace

std::unique_ptr<Image> Image::LoadAsset(std::string_view path)
{
    SDL_Surface* rgba = ReadRgba(path);
    return rgba ? std::unique_ptr<Image>(new Image(rgba)) : nullptr;
}

std::unique_ptr<Image> Image::LazyAsset(std::string path, int width, int height)
{
    return std::unique_ptr<Image>(new Image(std::move(path), width, height));
}

SDL_Surface* Image::surface() const
{
    // The lock is held through the read, so a second thread asking for the same page waits for
    // these pixels instead of decoding them again.
    std::lock_guard lock(pixelsMutex);
    if (pixels) return pixels;
    SDL_Surface* read = ReadRgba(source);
    // PixelAt checks its bounds against the promised size, so a smaller file would let it read
    // past the surface.
    if (read && (read->w != imageWidth || read->h != imageHeight)) {
        Log::Error("image " + source + " is " + std::to_string(read->w) + " x " + std::to_string(read->h) +
                   ", its index says " + std::to_string(imageWidth) + " x " + std::to_string(imageHeight));
        SDL_FreeSurface(read);
        read = nullptr;
    }
    // The checkerboard of the promised size shows where the art failed, as a missing sprite does.
    pixels = read ? read : Checkerboard(imageWidth, imageHeight);
    return pixels;
}

// Pointers obtained from surface() die here, so nobody may still be using them. Images without a
// source keep their pixels, as nothing could bring them back.
void Image::Release() const
{
    if (!Reloadable()) return;
    std::lock_guard lock(pixelsMutex);
    SDL_FreeSurface(pixels);
    pixels = nullptr;
}

bool Image::Resident() const
{
    std::lock_guard lock(pixelsMutex);
    return pixels != nullptr;
}

// Consumes the surface on every path: it is kept when already RGBA32 and otherwise freed after the
// conversion, even if that fails.
std::unique_ptr<Image> Image::FromSurface(SDL_Surface* surface)
{
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != surface) SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    return std::unique_ptr<Image>(new Image(rgba));
}

std::unique_ptr<Image> Image::Coverage(int width, int height)
{
    SDL_Surface* bytes = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_FillRect(bytes, nullptr, 0);
    std::unique_ptr<Image> image(new Image(bytes));
    image->coverage = true;
    return image;
}

// The region must lie inside the image, as nothing here clips it. Input rows are pitch bytes
// apart, while the output is packed without padding.
void Image::WidenCoverage(int x, int y, int width, int height, std::vector<uint8_t>& rgba) const
{
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const SDL_Surface* bytes = surface();
    uint8_t* out = rgba.data();
    for (int row = 0; row < height; ++row) {
        const auto* in = static_cast<const uint8_t*>(bytes->pixels) + (y + row) * bytes->pitch + x;
        for (int column = 0; column < width; ++column, out += 4) {
            out[0] = out[1] = out[2] = 255;
            out[3] = in[column];
        }
    }
}

std::unique_ptr<Image> Image::Placeholder(int size) { return std::unique_ptr<Image>(new Image(Checkerboard(size, size))); }

SDL_Surface* Image::Checkerboard(int width, int height)
{
    SDL_Surface* board = MakeRgba(width, height);
    // A 64 x 32 image gets cells of 8 pixels. The lower bound of 1 keeps sizes under 4 from
    // dividing by zero below.
    const int cell = std::max(1, std::min(width, height) / 4);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(board->pixels) + y * board->pitch;
        for (int x = 0; x < width; ++x) {
            bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            uint8_t* p = row + x * 4;
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return board;
}

void Image::Touch() { Touch({0.0f, 0.0f, 0.0f, 0.0f}); }

void Image::Touch(Rect region)
{
    ++imageVersion;
    // The slots form a ring: version 17 overwrites slot 1, which held version 1. A region of zero
    // width stands for the whole image.
    recent[imageVersion % RecentCount] = {imageVersion, region};
}

// Joins the regions of the versions after the given one: from 3 to 5 it merges those of 4 and 5.
// False also covers an up-to-date version, a gap of more than 16 and a whole change in between.
// The region may already have been written when false is returned, so use it only on true.
bool Image::ChangedSince(uint32_t version, Rect& region) const
{
    if (version >= imageVersion || imageVersion - version > RecentCount) return false;
    bool any = false;
    for (uint32_t v = version + 1; v <= imageVersion; ++v) {
        const auto& [made, rect] = recent[v % RecentCount];
        if (made != v || rect.width <= 0.0f) return false;
        region = any ? Rect::FromMinMax({std::min(region.x, rect.x), std::min(region.y, rect.y)},
                                        {std::max(region.xMax(), rect.xMax()), std::max(region.yMax(), rect.yMax())})
                     : rect;
        any = true;
    }
    return any;
}

uint32_t Image::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= imageWidth || y >= imageHeight) return 0;
    const SDL_Surface* rgba = surface();
    // Packed as 0xRRGGBBAA, like the RGBA case below: a coverage of 128 reads as 0xFFFFFF80.
    if (coverage) return 0xFFFFFF00u | static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x];
    const auto* p = reinterpret_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

} // namespace dh
