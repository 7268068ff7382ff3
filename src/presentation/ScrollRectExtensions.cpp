/*
 * Works out where a scroll's content must sit along x for a child to reach the view's start, and
 * leaves applying it to the caller.
 */
#include "presentation/ScrollRectExtensions.h"

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

namespace dh {

namespace {

float LocalX(const RectTransform& rt) { return rt.AnchorReference().x + rt.anchoredPosition.x; }

} // namespace

Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(ScrollRect& scrollRect, RectTransform& child)
{
    if (Canvas* canvas = scrollRect.gameObject().GetComponentInParent<Canvas>()) canvas->Layout(Screen::width, Screen::height);
    // A scroll without a viewport is measured by its own rect.
    const RectTransform* viewport = scrollRect.viewport ? scrollRect.viewport : scrollRect.gameObject().rectTransform();
    // A viewport at 10 and a child at 250 give -260.
    return {-(LocalX(*viewport) + LocalX(child)), 0.0f};
}

} // namespace dh
