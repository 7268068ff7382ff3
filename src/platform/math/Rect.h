/*
 * Stores a box as corner and size, deriving the far edges on demand for point and overlap tests.
 * Edges are inclusive, and a negative width or height contains no point.
 */
#pragma once
#include "platform/math/Vector2.h"

namespace dh {

// Axis-aligned box by its lower-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    constexpr bool Overlaps(const Rect& o) const
    {
        // Touching counts: boxes spanning x 0..10 and 10..15 overlap if their y ranges meet.
        return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
    // The corners aren't sorted, so min must not exceed max on either axis.
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

} // namespace dh
