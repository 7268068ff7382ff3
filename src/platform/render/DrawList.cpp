/*
 * Turns sprites and triangles into one vertex array, one index array and a list of batches for a
 * frame. Begin empties them and fixes the view mapping, so it must come before anything given in
 * world coordinates. World sprites are mapped to pixels, become textured quads, and end in
 * AddTriangles, which extends the last batch or opens a new one. The view box is separate state
 * that Begin leaves as it was.
 */
#include "platform/render/DrawList.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"

namespace dh {

namespace {

// Clamping comes first because a value above 255 would wrap in the byte. A channel of 0.5 becomes
// 127.5 and rounds to 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

} // namespace

void DrawList::Begin(Vector2 viewCenter, float worldToPixels, float rotationDegrees, int width, int height)
{
    vertices.clear();
    indices.clear();
    batches.clear();
    center = viewCenter;
    scale = worldToPixels;
    // The camera turning one way turns the world the other way on screen.
    cosR = std::cos(-rotationDegrees * Mathf::Deg2Rad);
    sinR = std::sin(-rotationDegrees * Mathf::Deg2Rad);
    targetWidth = width;
    targetHeight = height;
}

Vector2 DrawList::WorldToPixel(Vector2 world) const
{
    Vector2 d = world - center;
    Vector2 turned{d.x * cosR - d.y * sinR, d.x * sinR + d.y * cosR};
    // World y grows upwards and pixel y downwards, hence the minus. At 100 pixels per unit on a
    // 1920 x 1080 target, a point (1, 1) from the centre of an unturned view lands at (1060, 440).
    return {targetWidth * 0.5f + turned.x * scale, targetHeight * 0.5f - turned.y * scale};
}

DrawVertex DrawList::MakeVertex(Vector2 pixel, Color color, Vector2 uv)
{
    return {pixel.x, pixel.y, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a), uv.x, uv.y};
}

void DrawList::AddSprite(const Sprite& sprite, const Vector2 corners[4], Color color, bool flipX, bool flipY)
{
    const Vector2 pixels[4] = {WorldToPixel(corners[0]), WorldToPixel(corners[1]), WorldToPixel(corners[2]),
                               WorldToPixel(corners[3])};
    AddPixelSprite(sprite, pixels, color, flipX, flipY);
}

// The sprite must have an image, since its size scales the region to 0..1: x 64 and width 32 in a
// 256 pixel wide image give u from 0.25 to 0.375.
void DrawList::AddPixelSprite(const Sprite& sprite, const Vector2 corners[4], Color color, bool flipX, bool flipY)
{
    const float w = static_cast<float>(sprite.image->width());
    const float h = static_cast<float>(sprite.image->height());
    float u0 = sprite.pixelRect.x / w, u1 = sprite.pixelRect.xMax() / w;
    // Image rows grow downwards: the sprite's bottom edge is the rectangle's far row.
    float vTop = sprite.pixelRect.y / h, vBottom = sprite.pixelRect.yMax() / h;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    const DrawVertex quad[4] = {
        MakeVertex(corners[0], color, {u0, vBottom}),
        MakeVertex(corners[1], color, {u1, vBottom}),
        MakeVertex(corners[2], color, {u1, vTop}),
        MakeVertex(corners[3], color, {u0, vTop}),
    };
    static constexpr int QuadIndices[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(sprite.image, quad, 4, QuadIndices, 6);
}

void DrawList::AddTriangles(const Image* image, const DrawVertex* vertexData, int vertexCount, const int* indexData,
                            int indexCount)
{
    if (vertexCount <= 0 || indexCount <= 0) return;
    // Only the last batch may grow. Joining an earlier one with the same image would draw these
    // triangles beneath what was added in between.
    if (batches.empty() || batches.back().image != image) {
        batches.push_back({image, static_cast<int>(vertices.size()), 0, static_cast<int>(indices.size()), 0});
    }
    Batch& batch = batches.back();
    // Taken before the batch grows: a second quad in the same batch has base 4, so its indices
    // become 4, 5, 6, 4, 6, 7.
    const int base = batch.vertexCount;
    vertices.insert(vertices.end(), vertexData, vertexData + vertexCount);
    for (int i = 0; i < indexCount; ++i) indices.push_back(base + indexData[i]);
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
}

int DrawList::TextureSwitches() const
{
    int switches = 0;
    const Image* bound = nullptr;
    for (const Batch& batch : batches) {
        // Untextured batches neither count nor unbind: image A, no image, then A again is one
        // switch.
        if (batch.image && batch.image != bound) ++switches;
        if (batch.image) bound = batch.image;
    }
    return switches;
}

} // namespace dh
