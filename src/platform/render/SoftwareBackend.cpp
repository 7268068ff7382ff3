/*
 * Gives SdlBackend a renderer that draws into a surface in memory, which can then be read by pixel
 * or saved as a PNG. If the surface or renderer cannot be made, ok() is false.
 */
#include "platform/render/SoftwareBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"

namespace dh {

SoftwareBackend::SoftwareBackend(int width, int height)
{
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* made = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!made) Log::Error(std::string("cannot make the software renderer: ") + SDL_GetError());
    SetRenderer(made);
}

SoftwareBackend::~SoftwareBackend()
{
    // The renderer draws into the surface, so it must go first; the base destructor would come too
    // late.
    DestroyRenderer();
    SDL_FreeSurface(surface);
}

uint32_t SoftwareBackend::PixelAt(int x, int y) const
{
    // Outside the surface the result is 0, the same as transparent black. Opaque red is
    // 0xFF0000FF.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return (Uint32(p[0]) << 24) | (Uint32(p[1]) << 16) | (Uint32(p[2]) << 8) | Uint32(p[3]);
}

bool SoftwareBackend::SavePng(const std::string& path) const
{
    if (!surface || IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("cannot save screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace dh
