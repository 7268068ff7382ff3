/*
 * Turns each segment into rectangles built in local space and passed through the element's
 * transform, then covers the bends between segments with squares. The points are read again at
 * each draw, so code that moves them needs no rebuild.
 */
#include "platform/ui/UIPolyline.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/UIPainter.h"

namespace dh {

DH_REGISTER_COMPONENT(UIPolyline);

void UIPolyline::Draw(UIPainter& painter)
{
    if (points.size() < 2) return;
    const RectTransform& rt = rectTransform();
    const int pieces = std::max(1, resolution);
    const float half = thickness * 0.5f;
    const Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 a = points[i], b = points[i + 1];
        const Vector2 along = b - a;
        // Coincident points have no direction to normalise. A line still collapsed on its start
        // therefore draws nothing.
        if (along.Magnitude() <= 0.0f) continue;
        const Vector2 dir = along.Normalized();
        // Perpendicular to the segment and half a thickness long: direction {1, 0} at thickness 8
        // gives {0, 4}.
        const Vector2 side{-dir.y * half, dir.x * half};
        for (int p = 0; p < pieces; ++p) {
            const Vector2 from = a + along * (static_cast<float>(p) / pieces);
            const Vector2 to = a + along * (static_cast<float>(p + 1) / pieces);
            const Vector2 corners[4] = {rt.TransformPoint(from - side), rt.TransformPoint(to - side), rt.TransformPoint(to + side),
                                        rt.TransformPoint(from + side)};
            painter.Corners(corners, nullptr, uv, DrawColor());
        }
        // Interior points only: with three points just i = 0 passes, and the two ends stay
        // square-cut.
        if (i + 2 < points.size()) painter.Quad(rt, {b.x - half, b.y - half, thickness, thickness}, nullptr, uv, DrawColor());
    }
}

void UIPolyline::ReadProperties(PropertyReader& reader)
{
    Graphic::ReadProperties(reader);
    reader.Read("points", points);
    reader.Read("thickness", thickness);
    reader.Read("resolution", resolution);
}

} // namespace dh
