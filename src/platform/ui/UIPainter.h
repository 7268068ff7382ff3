#pragma once
#include <algorithm>
#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace dh {

class DrawList;
class Image;
class RectTransform;
struct Sprite;

// Draws interface quads into the frame's draw list. Positions are canvas-world points
// (screen pixels, bottom-left origin); an optional clip rectangle (from masks) trims
// axis-aligned quads and their texture coordinates. Alpha from canvas groups multiplies in.
class UIPainter {
public:
    UIPainter(DrawList& list, float screenHeight) : drawList(list), height(screenHeight) {}

    // A part of an element's local rectangle, showing the part uv (0..1, bottom-left origin)
    // of the sprite; no sprite draws a flat colour.
    void Quad(const RectTransform& rt, const Rect& local, const Sprite* sprite, const Rect& uv, Color color);
    // A quad given by four canvas-world corners (bottom-left, bottom-right, top-right, top-left).
    void Corners(const Vector2 corners[4], const Sprite* sprite, const Rect& uv, Color color);
    // Triangles as a fan around a centre (radial fills), untrimmed.
    void Fan(const Vector2* points, const Vector2* uvs, int count, const Sprite* sprite, Color color);

    // Everything of another list (already in this target's pixels), faded by alpha.
    void Append(const DrawList& other);
    int TargetWidth() const;
    int TargetHeight() const;

    // The overlap of two rects; false (out untouched) when they do not overlap.
    static bool Intersect(const Rect& a, const Rect& b, Rect& out);

    float alpha = 1.0f;
    std::optional<Rect> clip;  // draw only inside
    std::optional<Rect> hole;  // draw only outside (inverse masks)

private:
    struct AlignedQuad {
        AlignedQuad(const Vector2 c[4], const Rect& uvRect)
            : bounds(Rect::FromMinMax({std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y)},
                                      {std::max(c[0].x, c[1].x), std::max(c[0].y, c[3].y)})),
              uv(uvRect), flipX(c[0].x > c[1].x), flipY(c[0].y > c[3].y)
        {
        }
        Rect bounds;
        Rect uv;
        bool flipX;
        bool flipY;
    };
    void EmitPart(const AlignedQuad& quad, const Rect& part, const Sprite* sprite, Color color);
    void Emit(const Vector2 c[4], const Sprite* sprite, const Rect& uv, Color color);
    void EmitUv(const Vector2 c[4], const Vector2 uvs[4], const Sprite* sprite, Color color);
    Vector2 ToPixels(Vector2 canvasPoint) const { return {canvasPoint.x, height - canvasPoint.y}; }
    Vector2 SpriteUv(const Sprite* sprite, Vector2 uv) const;
    const Image* ImageOf(const Sprite* sprite) const;

    DrawList& drawList;
    float height;
};

} // namespace dh
