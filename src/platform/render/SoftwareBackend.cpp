#include "platform/render/SoftwareBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/log/Log.h"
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

SoftwareBackend::SoftwareBackend(int width, int height)
{
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* made = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!made) Log::Error(std::string("cannot make the software renderer: ") + SDL_GetError());
    SetRenderer(made);
}

SoftwareBackend::~SoftwareBackend()
{
    DestroyRenderer();
    SDL_FreeSurface(surface);
}

uint32_t SoftwareBackend::PixelAt(int x, int y) const
{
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

namespace dh {

void SoftwareBackend::Submit(SDL_Texture* texture, const Image* image, const DrawVertex* vertices, int vertexCount,
                             const int* indices, int indexCount)
{
    if (!image) {
        SdlBackend::Submit(texture, image, vertices, vertexCount, indices, indexCount);
        return;
    }
    const double texels = std::max(image->width(), image->height());
    pieces.clear();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        Subdivide(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, pieces);
    }
    SDL_RenderGeometry(sdlRenderer(), texture, reinterpret_cast<const SDL_Vertex*>(pieces.data()),
                       static_cast<int>(pieces.size()), nullptr, 0);
}

} // namespace dh
