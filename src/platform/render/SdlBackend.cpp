#include "platform/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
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
constexpr float CrackGrowth = 0.6f;  // pixels

// Halves an edge in position, colour and texture coordinates alike. The channels are added as int,
// so they cannot overflow, and halves round up: 10 and 13 give 12.
DrawVertex Midpoint(const DrawVertex& a, const DrawVertex& b)
{
    auto mix = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y + 1) / 2); };
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a),
            (a.u + b.u) * 0.5f, (a.v + b.v) * 0.5f};
}

// Cuts a triangle into four equal ones at its edge midpoints until each is under the limit, then
// appends three vertices per piece to out. Half of a 1920 x 1080 quad has an area of 1036800; with
// texels at 1024 the product is about 1.06e9, over the limit of 268435456. One cut leaves 259200 x
// 1024 = 265420800, which passes.
void Subdivide(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, double texels, std::vector<DrawVertex>& out)
{
    const double area = std::fabs(double(b.x - a.x) * double(c.y - a.y) - double(c.x - a.x) * double(b.y - a.y)) * 0.5;
    if (area * texels <= MaxAreaTimesTexels) {
        // Its textured triangles also leave a crack along shared upright edges; grown by a
        // fraction of a pixel they close it.
        const float cx = (a.x + b.x + c.x) / 3.0f, cy = (a.y + b.y + c.y) / 3.0f;
        // The corners are copies, pushed away from the centre along their own rays. This happens
        // only on finished pieces, so the growth does not add up over the cuts. Texture
        // coordinates stay as they were.
        for (DrawVertex corner : {a, b, c}) {
            const float dx = corner.x - cx, dy = corner.y - cy, reach = std::sqrt(dx * dx + dy * dy);
            // A triangle shrunk to a point has no direction to grow in, and dividing by reach
            // would give NaN.
            if (reach > 0.0f) {
                corner.x += dx / reach * CrackGrowth;
                corner.y += dy / reach * CrackGrowth;
            }
            out.push_back(corner);
        }
        return;
    }
    const DrawVertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    Subdivide(a, ab, ca, texels, out);
    Subdivide(ab, b, bc, texels, out);
    Subdivide(ca, bc, c, texels, out);
    Subdivide(ab, bc, ca, texels, out);
}

bool SameColor(const DrawVertex& a, const DrawVertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A sprite quad as DrawList makes it: indices a b c a c d over a rectangle (turned or not)
// whose texture runs straight along its sides, in one colour.
struct SpriteQuad {
    SDL_FRect target;   // before turning, centred where the quad is
    SDL_Rect source;
    double angle;       // degrees, clockwise on screen
    SDL_RendererFlip flip;
    const DrawVertex* color;
};

// SDL rounds a copy's corner and size apart, so pieces meeting at a fractional pixel (the
// nine slices of a stretched panel) part by a pixel; edges on whole pixels meet exactly.
SDL_FRect OnWholePixels(const SDL_FRect& r)
{
    const float left = std::round(r.x), top = std::round(r.y);
    return {left, top, std::round(r.x + r.w) - left, std::round(r.y + r.h) - top};
}

bool AsSpriteQuad(const DrawVertex* v, const int* i, int width, int height, SpriteQuad& quad)
{
    if (i[3] != i[0] || i[4] != i[2]) return false;
    const DrawVertex &bottomLeft = v[i[0]], &bottomRight = v[i[1]], &topRight = v[i[2]], &topLeft = v[i[5]];
    if (!SameColor(bottomLeft, bottomRight) || !SameColor(bottomLeft, topRight) || !SameColor(bottomLeft, topLeft)) {
        return false;
    }
    const float ax = topRight.x - topLeft.x, ay = topRight.y - topLeft.y;        // along the top
    const float bx = bottomLeft.x - topLeft.x, by = bottomLeft.y - topLeft.y;    // down the side
    const float across = std::sqrt(ax * ax + ay * ay), down = std::sqrt(bx * bx + by * by);
    if (across < 0.5f || down < 0.5f) return false;
    const bool rectangular = std::fabs(ax * bx + ay * by) <= 1e-3f * across * down && ax * by - ay * bx > 0.0f;
    const bool parallel = std::fabs(bottomRight.x - (topRight.x + bx)) < 0.5f && std::fabs(bottomRight.y - (topRight.y + by)) < 0.5f;
    const bool straightTexture = topLeft.v == topRight.v && topLeft.u == bottomLeft.u && bottomLeft.v == bottomRight.v &&
                                 topRight.u == bottomRight.u;
    if (!rectangular || !parallel || !straightTexture) return false;
    const float cx = (topLeft.x + bottomRight.x) * 0.5f, cy = (topLeft.y + bottomRight.y) * 0.5f;
    quad.target = {cx - across * 0.5f, cy - down * 0.5f, across, down};
    if (ay == 0.0f) quad.target = OnWholePixels(quad.target);
    const float u0 = std::min(topLeft.u, topRight.u), v0 = std::min(topLeft.v, bottomLeft.v);
    quad.source = {int(std::lround(u0 * width)), int(std::lround(v0 * height)),
                   int(std::lround(std::fabs(topRight.u - topLeft.u) * width)),
                   int(std::lround(std::fabs(bottomLeft.v - topLeft.v) * height))};
    quad.angle = std::atan2(ay, ax) * 180.0 / 3.14159265358979;
    quad.flip = static_cast<SDL_RendererFlip>((topLeft.u > topRight.u ? SDL_FLIP_HORIZONTAL : 0) |
                                              (topLeft.v > bottomLeft.v ? SDL_FLIP_VERTICAL : 0));
    quad.color = &topLeft;
    return quad.source.w > 0 && quad.source.h > 0;
}

} // namespace

// Submit casts DrawVertex arrays straight to SDL_Vertex, so size and field offsets must agree. A
// change to either struct's layout has to stop the build here.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlBackend::~SdlBackend() { DestroyRenderer(); }

void SdlBackend::DestroyRenderer()
{
    // SDL_DestroyRenderer frees the textures made with it, so destroying them afterwards would
    // touch freed memory. The pointer is cleared below because a derived destructor may call this
    // before the base one does.
    DestroyTextures();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

void SdlBackend::DestroyTextures()
{
    for (auto& [id, cached] : textures) SDL_DestroyTexture(cached.texture);
    textures.clear();
}

// Zero while there is no renderer; height() does the same.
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
    cached.lastDrawn = draws;
    if (cached.texture && cached.version == image.version()) return cached.texture;
    if (!cached.texture && readPagesInBackground && image.Reloadable() && !image.Resident()) {
        auto [reading, started] = pagesBeingRead.try_emplace(image.id());
        if (started) reading->second = std::async(std::launch::async, [&image] { image.Preload(); });
        if (reading->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
        pagesBeingRead.erase(reading);
    }
    Rect changed;
    if (cached.texture && image.ChangedSince(cached.version, changed)) {
        // Glyph pages grow a word at a time: send only what changed.
        const SDL_Rect area{int(changed.x), int(changed.y), int(changed.width), int(changed.height)};
        const SDL_Surface* source = image.surface();
        const void* first = static_cast<const Uint8*>(source->pixels) + area.y * source->pitch + area.x * 4;
        int pitch = source->pitch;
        if (image.IsCoverage()) {
            image.WidenCoverage(area.x, area.y, area.w, area.h, widened);
            first = widened.data();
            pitch = area.w * 4;
        }
        if (SDL_UpdateTexture(cached.texture, &area, first, pitch) == 0) {
            cached.version = image.version();
            return cached.texture;
        }
    }
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    // Always RGBA, as the images are: partial updates then need no conversion of ours.
    const SDL_Surface* pixels = image.surface();
    cached.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    if (cached.texture && image.IsCoverage()) {
        image.WidenCoverage(0, 0, pixels->w, pixels->h, widened);
        SDL_UpdateTexture(cached.texture, nullptr, widened.data(), pixels->w * 4);
        widened = {};
    } else if (cached.texture) {
        SDL_UpdateTexture(cached.texture, nullptr, pixels->pixels, pixels->pitch);
    }
    cached.version = image.version();
    if (!cached.texture) {
        Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    image.Release();
    return cached.texture;
}

void SdlBackend::ReleaseIdleTextures()
{
    if (draws % 60 != 0) return;
    std::erase_if(textures, [this](const auto& entry) {
        const CachedTexture& cached = entry.second;
        if (draws - cached.lastDrawn < kIdleDrawsBeforeRelease) return false;
        if (cached.texture) SDL_DestroyTexture(cached.texture);
        return true;
    });
}

// Takes ownership: DestroyRenderer destroys it later. A renderer already held is not freed here,
// so it has to be destroyed before another is set. Null is allowed and makes Draw do nothing but
// reset the stats.
void SdlBackend::SetRenderer(SDL_Renderer* created)
{
    renderer = created;
    SDL_RendererInfo info;
    softwareRasteriser = created && SDL_GetRendererInfo(created, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlBackend::Submit(SDL_Texture* texture, const Image* image, const DrawVertex* vertices, int vertexCount,
                        const int* indices, int indexCount)
{
    if (!softwareRasteriser) {
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                           indexCount);
        return;
    }
    if (!image) {
        SubmitOnWholePixels(vertices, vertexCount, indices, indexCount);
        return;
    }
    // SDL's software triangles sample the nearest texel; its copies filter. Sprite quads go
    // as copies so screenshots look as smooth as the window.
    const double texels = std::max(image->width(), image->height());
    pieces.clear();
    auto flushPieces = [&] {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(pieces.data()),
                           static_cast<int>(pieces.size()), nullptr, 0);
        pieces.clear();
    };
    SpriteQuad quad;
    for (int i = 0; i + 2 < indexCount;) {
        if (i + 5 < indexCount && AsSpriteQuad(vertices, indices + i, image->width(), image->height(), quad)) {
            if (!pieces.empty()) flushPieces();
            SDL_SetTextureColorMod(texture, quad.color->r, quad.color->g, quad.color->b);
            SDL_SetTextureAlphaMod(texture, quad.color->a);
            SDL_RenderCopyExF(renderer, texture, &quad.source, &quad.target, quad.angle, nullptr, quad.flip);
            i += 6;
            continue;
        }
        Subdivide(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, pieces);
        i += 3;
    }
    if (!pieces.empty()) flushPieces();
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// SDL's software path turns an axis-aligned pair of triangles into a rectangle, rounding
// its corner and its size apart: neighbours meeting at a fractional pixel then part by a
// pixel column (seams across water and flat ground). On whole pixels they meet exactly.
void SdlBackend::SubmitOnWholePixels(const DrawVertex* vertices, int vertexCount, const int* indices, int indexCount)
{
    pieces.assign(vertices, vertices + vertexCount);
    for (DrawVertex& vertex : pieces) {
        vertex.x = std::round(vertex.x);
        vertex.y = std::round(vertex.y);
    }
    SDL_RenderGeometry(renderer, nullptr, reinterpret_cast<const SDL_Vertex*>(pieces.data()), vertexCount, indices,
                       indexCount);
    pieces.clear();
}

void SdlBackend::Draw(const DrawList& list, Color background)
{
    stats = {};
    if (!renderer) return;
    ++draws;
    ReleaseIdleTextures();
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
