#pragma once
#include "platform/math/Vector2.h"

namespace dh {

class RectTransform;
class ScrollRect;

class ScrollRectExtensions {
public:
    // The content position that brings child to the view's start edge (layout refreshed first).
    static Vector2 GetSnapToPositionToBringChildIntoView(ScrollRect& scrollRect, RectTransform& child);
};

} // namespace dh
