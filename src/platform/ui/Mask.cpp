/*
 * Finds the upright canvas-space rectangle a mask covers, from the transformed corners of its own
 * rect.
 */
#include "platform/ui/Mask.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(Mask);

Rect Mask::WorldRect() const
{
    const RectTransform* rt = gameObject().rectTransform();
    if (!rt) return {};
    const Rect r = rt->rect();
    // All four corners are needed, since under rotation any of them can be the outermost: a 100 by
    // 100 square turned 45 degrees has bounds about 141 on each side.
    const Vector2 corners[4] = {rt->TransformPoint({r.x, r.y}), rt->TransformPoint({r.xMax(), r.y}),
                                rt->TransformPoint({r.xMax(), r.yMax()}), rt->TransformPoint({r.x, r.yMax()})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

void Mask::ReadProperties(PropertyReader& reader) { reader.Read("inverse", inverse); }

} // namespace dh
