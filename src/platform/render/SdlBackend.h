#pragma once
#include <cstdint>
#include <future>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dh {

class Image;

// Shared drawing through an SDL renderer: images become textures on first use (updated
// after they change), each batch is one geometry call. SDL's software rasteriser gets big
// textured triangles cut smaller, which it needs. An atlas page lets go of its pixels once
// its texture holds them, and a texture not drawn for a while is let go too.
class SdlBackend : public RenderBackend {
public:
    ~SdlBackend() override;

    int width() const override;
    int height() const override;
    void Draw(const DrawList& list, Color background) override;

protected:
    SdlBackend() = default;
    void SetRenderer(SDL_Renderer* created);
    // Textures and renderer, before what the renderer draws into goes away.
    void DestroyRenderer();
    SDL_Renderer* sdlRenderer() const { return renderer; }
    virtual void Present() {}
    // A window keeps its frames even: a page first drawn before it was read is read on a
    // worker while its sprites wait a frame or two (they come on screen at its edges). Saved
    // frames wait for every page instead.
    bool readPagesInBackground = false;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        uint64_t lastDrawn = 0;
    };
    static constexpr uint64_t kIdleDrawsBeforeRelease = 600;  // 10 s at 60 frames a second
    SDL_Texture* TextureFor(const Image& image);
    // One batch's triangles; indices count from vertices.
    void Submit(SDL_Texture* texture, const Image* image, const DrawVertex* vertices, int vertexCount,
                const int* indices, int indexCount);
    void SubmitOnWholePixels(const DrawVertex* vertices, int vertexCount, const int* indices, int indexCount);
    void DestroyTextures();
    void ReleaseIdleTextures();

    SDL_Renderer* renderer = nullptr;
    bool softwareRasteriser = false;
    std::vector<DrawVertex> pieces;
    std::unordered_map<uint32_t, CachedTexture> textures;
    std::vector<uint8_t> widened;  // a coverage image's region as RGBA, on its way to a texture
    std::unordered_map<uint32_t, std::future<void>> pagesBeingRead;
    uint64_t draws = 0;
};

} // namespace dh
