/*
 * Converts quads and fans in canvas space into vertices of the draw list, applying the group alpha
 * and the clip and hole rects on the way. Quad transforms a local rect and passes its corners to
 * Corners, which emits them untouched, drops them, or cuts them into axis-aligned parts. These
 * paths meet in EmitUv, where y is flipped to pixel rows and sprite uv becomes image uv. Callers
 * set alpha, clip and hole beforehand, and they stay in force until changed.
 */
#include "platform/ui/UIPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"

namespace dh {

namespace {

bool AxisAligned(const Vector2 c[4])
{
    // Compares the bottom and left edges only, with a small tolerance for float error. A mirrored
    // quad passes too, and AlignedQuad records its flips.
    return std::fabs(c[0].y - c[1].y) < 0.01f && std::fabs(c[0].x - c[3].x) < 0.01f;
}

} // namespace

bool UIPainter::Intersect(const Rect& a, const Rect& b, Rect& out)
{
    const float x0 = std::max(a.x, b.x), x1 = std::min(a.xMax(), b.xMax());
    const float y0 = std::max(a.y, b.y), y1 = std::min(a.yMax(), b.yMax());
    // Rects that merely touch do not overlap. The edges are computed before out is written, so out
    // may be one of the inputs, as in Corners.
    if (x0 >= x1 || y0 >= y1) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

const Image* UIPainter::ImageOf(const Sprite* sprite) const { return sprite ? sprite->image : nullptr; }

// Maps 0..1 within the sprite to 0..1 within its whole image. For a sprite at y 10, 20 high, in an
// image 100 high, uv y 0 gives 0.3 and uv y 1 gives 0.1. Without an image the uv passes through
// unchanged.
Vector2 UIPainter::SpriteUv(const Sprite* sprite, Vector2 uv) const
{
    if (!sprite || !sprite->image) return uv;
    const float w = static_cast<float>(sprite->image->width());
    const float h = static_cast<float>(sprite->image->height());
    const Rect& r = sprite->pixelRect;
    // Image rows grow downwards: uv y 0 is the sprite's bottom row.
    return {(r.x + uv.x * r.width) / w, (r.yMax() - uv.y * r.height) / h};
}

void UIPainter::Quad(const RectTransform& rt, const Rect& local, const Sprite* sprite, const Rect& uv, Color color)
{
    const Vector2 corners[4] = {
        rt.TransformPoint({local.x, local.y}),
        rt.TransformPoint({local.xMax(), local.y}),
        rt.TransformPoint({local.xMax(), local.yMax()}),
        rt.TransformPoint({local.x, local.yMax()}),
    };
    Corners(corners, sprite, uv, color);
}

void UIPainter::Corners(const Vector2 c[4], const Sprite* sprite, const Rect& uv, Color color)
{
    color.a *= alpha;
    // Skips quads too faint to show, before any clipping work.
    if (color.a <= 0.002f) return;
    if (!clip && !hole) {
        Emit(c, sprite, uv, color);
        return;
    }
    if (!AxisAligned(c)) {
        // Rotated quads are kept or dropped whole by their centre.
        const Vector2 centre = (c[0] + c[2]) * 0.5f;
        if ((clip && !clip->Contains(centre)) || (hole && hole->Contains(centre))) return;
        Emit(c, sprite, uv, color);
        return;
    }
    const AlignedQuad quad{c, uv};
    Rect visible = quad.bounds;
    if (clip && !Intersect(visible, *clip, visible)) return;
    if (!hole) {
        EmitPart(quad, visible, sprite, color);
        return;
    }
    // Around the hole: the bands below and above it, then the pieces left and right of it.
    const Rect& h = *hole;
    // For a visible area of 0 to 100 both ways and a hole of 40 to 60, the bands are 100 by 40 and
    // the side pieces 40 by 20, with no overlap that would blend twice. A hole reaching past the
    // visible area gives pieces that stick out or have negative size; Intersect trims the former
    // and rejects the latter. A hole wholly outside leaves the quad in one piece.
    const Rect pieces[4] = {
        {visible.x, visible.y, visible.width, h.y - visible.y},
        {visible.x, h.yMax(), visible.width, visible.yMax() - h.yMax()},
        {visible.x, h.y, h.x - visible.x, h.height},
        {h.xMax(), h.y, visible.xMax() - h.xMax(), h.height},
    };
    for (const Rect& piece : pieces) {
        Rect part;
        if (Intersect(piece, visible, part)) EmitPart(quad, part, sprite, color);
    }
}

void UIPainter::EmitPart(const AlignedQuad& quad, const Rect& part, const Sprite* sprite, Color color)
{
    const Rect& b = quad.bounds;
    // Interpolates the texture across the uncut quad, so trimming crops the picture instead of
    // squeezing it. In a quad from 0 to 200 showing the full uv, x 50 gives 0.25, or 0.75 when
    // flipped. The width is not zero here, because a part comes only from a successful Intersect.
    const auto u = [&](float x) {
        const float t = (x - b.x) / b.width;
        return quad.uv.x + (quad.flipX ? 1.0f - t : t) * quad.uv.width;
    };
    const auto v = [&](float y) {
        const float t = (y - b.y) / b.height;
        return quad.uv.y + (quad.flipY ? 1.0f - t : t) * quad.uv.height;
    };
    const Vector2 corners[4] = {{part.x, part.y}, {part.xMax(), part.y}, {part.xMax(), part.yMax()}, {part.x, part.yMax()}};
    const Vector2 uvs[4] = {{u(part.x), v(part.y)}, {u(part.xMax()), v(part.y)}, {u(part.xMax()), v(part.yMax())},
                            {u(part.x), v(part.yMax())}};
    EmitUv(corners, uvs, sprite, color);
}

void UIPainter::Emit(const Vector2 c[4], const Sprite* sprite, const Rect& uv, Color color)
{
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    EmitUv(c, uvs, sprite, color);
}

void UIPainter::EmitUv(const Vector2 c[4], const Vector2 uvs[4], const Sprite* sprite, Color color)
{
    DrawVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = DrawList::MakeVertex(ToPixels(c[i]), color, SpriteUv(sprite, uvs[i]));
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int QuadIndices[6] = {0, 1, 2, 0, 2, 3};
    drawList.AddTriangles(ImageOf(sprite), quad, 4, QuadIndices, 6);
}

int UIPainter::TargetWidth() const { return drawList.width(); }
int UIPainter::TargetHeight() const { return drawList.height(); }

void UIPainter::Append(const DrawList& other)
{
    const std::vector<DrawVertex>& source = other.Vertices();
    for (const DrawList::Batch& batch : other.Batches()) {
        // Copies the batch's vertices so the other list keeps its own alpha. The indices are
        // passed on unchanged, so they must count from the batch's first vertex. Neither clip nor
        // hole is applied.
        std::vector<DrawVertex> faded(source.begin() + batch.firstVertex, source.begin() + batch.firstVertex + batch.vertexCount);
        // Clamping keeps the product within a byte; the fraction is cut off, so 255 at half alpha
        // becomes 127.
        for (DrawVertex& v : faded) v.a = static_cast<uint8_t>(static_cast<float>(v.a) * std::clamp(alpha, 0.0f, 1.0f));
        drawList.AddTriangles(batch.image, faded.data(), batch.vertexCount, other.Indices().data() + batch.firstIndex, batch.indexCount);
    }
}

void UIPainter::Fan(const Vector2* points, const Vector2* uvs, int count, const Sprite* sprite, Color color)
{
    color.a *= alpha;
    // Fewer than three points make no triangle.
    if (count < 3 || color.a <= 0.002f) return;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(count);
    for (int i = 0; i < count; ++i) vertices.push_back(DrawList::MakeVertex(ToPixels(points[i]), color, SpriteUv(sprite, uvs[i])));
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4. The last point is not joined back to
    // point 1, so a full circle has to repeat its starting point.
    for (int i = 1; i + 1 < count; ++i) indices.insert(indices.end(), {0, i, i + 1});
    drawList.AddTriangles(ImageOf(sprite), vertices.data(), count, indices.data(), static_cast<int>(indices.size()));
}

} // namespace dh
