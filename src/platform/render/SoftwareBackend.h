#pragma once
#include <cstdint>
#include <string>

#include "platform/render/SdlBackend.h"

struct SDL_Surface;

namespace dh {

// Renders into a surface in memory with SDL's software renderer: screenshots without any
// display. Too slow for every frame (about 0.1 s for 2 000 sprites at 1920 x 1080).
class SoftwareBackend : public SdlBackend {
public:
    SoftwareBackend(int width, int height);
    ~SoftwareBackend() override;

    bool ok() const { return sdlRenderer() != nullptr; }
    // RGBA at (x, y) from the top-left.
    uint32_t PixelAt(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    SDL_Surface* surface = nullptr;
};

} // namespace dh
