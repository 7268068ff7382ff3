#include "platform/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

namespace dh {

namespace {

// SDL 2.26's software triangle filler overflows (and crashes) on textured triangles whose
// screen area times texture size passes about 7e8; big ones are cut until well under it.
constexpr double MaxAreaTimesTexels = 1 << 28;

DrawVertex Midpoint(const DrawVertex& a, const DrawVertex& b)
{
    auto mix = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y + 1) / 2); };
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a),
            (a.u + b.u) * 0.5f, (a.v + b.v) * 0.5f};
}

void Subdivide(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, double texels, std::vector<DrawVertex>& out)
{
    const double area = std::fabs(double(b.x - a.x) * double(c.y - a.y) - double(c.x - a.x) * double(b.y - a.y)) * 0.5;
    if (area * texels <= MaxAreaTimesTexels) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const DrawVertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    Subdivide(a, ab, ca, texels, out);
    Subdivide(ab, b, bc, texels, out);
    Subdivide(ca, bc, c, texels, out);
    Subdivide(ab, bc, ca, texels, out);
}

} // namespace

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlBackend::~SdlBackend() { DestroyRenderer(); }

void SdlBackend::DestroyRenderer()
{
    DestroyTextures();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

void SdlBackend::DestroyTextures()
{
    for (auto& [id, cached] : textures) SDL_DestroyTexture(cached.texture);
    textures.clear();
}

int SdlBackend::width() const
{
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int SdlBackend::height() const
{
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

SDL_Texture* SdlBackend::TextureFor(const Image& image)
{
    CachedTexture& cached = textures[image.id()];
    if (cached.texture && cached.version == image.version()) return cached.texture;
    Rect changed;
    if (cached.texture && image.ChangedSince(cached.version, changed)) {
        // Glyph pages grow a word at a time: send only what changed.
        const SDL_Rect area{int(changed.x), int(changed.y), int(changed.width), int(changed.height)};
        const SDL_Surface* source = image.surface();
        const auto* first = static_cast<const Uint8*>(source->pixels) + area.y * source->pitch + area.x * 4;
        if (SDL_UpdateTexture(cached.texture, &area, first, source->pitch) == 0) {
            cached.version = image.version();
            return cached.texture;
        }
    }
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    // Always RGBA, as the images are: partial updates then need no conversion of ours.
    const SDL_Surface* pixels = image.surface();
    cached.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (cached.texture) SDL_UpdateTexture(cached.texture, nullptr, pixels->pixels, pixels->pitch);
    cached.version = image.version();
    if (!cached.texture) {
        Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    return cached.texture;
}

void SdlBackend::SetRenderer(SDL_Renderer* created)
{
    renderer = created;
    SDL_RendererInfo info;
    softwareRasteriser = created && SDL_GetRendererInfo(created, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlBackend::Submit(SDL_Texture* texture, const Image* image, const DrawVertex* vertices, int vertexCount,
                        const int* indices, int indexCount)
{
    if (!image || !softwareRasteriser) {
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                           indexCount);
        return;
    }
    const double texels = std::max(image->width(), image->height());
    pieces.clear();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        Subdivide(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, pieces);
    }
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(pieces.data()),
                       static_cast<int>(pieces.size()), nullptr, 0);
}

void SdlBackend::Draw(const DrawList& list, Color background)
{
    stats = {};
    if (!renderer) return;
    auto byte = [](float c) { return static_cast<Uint8>(c <= 0.0f ? 0 : c >= 1.0f ? 255 : c * 255.0f + 0.5f); };
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, byte(background.r), byte(background.g), byte(background.b), 255);
    SDL_RenderClear(renderer);
    SDL_Texture* bound = nullptr;
    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* texture = batch.image ? TextureFor(*batch.image) : nullptr;
        if (batch.image && !texture) continue;
        if (texture && texture != bound) {
            ++stats.textureSwitches;
            bound = texture;
        }
        Submit(texture, batch.image, list.Vertices().data() + batch.firstVertex, batch.vertexCount,
               list.Indices().data() + batch.firstIndex, batch.indexCount);
        ++stats.drawCalls;
        stats.triangles += batch.indexCount / 3;
    }
    Present();
}

} // namespace dh
