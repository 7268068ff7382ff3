/*
 * Turns a free horizontal scroll into page stops by working out, for a child of the content, the
 * content x that would bring it to the view's left edge. Awake caches the ScrollRect, which the
 * other methods go through. When a drag ends, NearestPage picks a target, a flick may shift it by
 * one, and GoToPage clamps it, moves the content and raises the event.
 */
#include "platform/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/WTween.h"
#include "platform/ui/ScrollRect.h"

namespace dh {

DH_REGISTER_COMPONENT(ScrollSnap);

void ScrollSnap::Awake() { scroll = GetComponent<ScrollRect>(); }

int ScrollSnap::PageCount() const
{
    return scroll && scroll->content ? static_cast<int>(scroll->content->gameObject().childCount()) : 0;
}

float ScrollSnap::PageX(int index) const
{
    const GameObject* child = scroll->content->gameObject().GetChild(static_cast<size_t>(index));
    const RectTransform* rt = child ? child->rectTransform() : nullptr;
    if (!rt) return scroll->content->anchoredPosition.x;
    const RectTransform& view = scroll->viewport ? *scroll->viewport : *scroll->gameObject().rectTransform();
    // How far the child's left edge sits right of the view's, in the view's space.
    const float childLeft = view.InverseTransformPoint(rt->TransformPoint({rt->rect().x, 0.0f})).x;
    // Moving the content by the child's remaining offset aligns it: with the content at -100 and
    // the child 300 right of the view's edge, the result is -400.
    return scroll->content->anchoredPosition.x - (childLeft - scroll->ViewBounds().x);
}

int ScrollSnap::NearestPage() const
{
    int best = 0;
    float bestDistance = INFINITY;
    for (int i = 0; i < PageCount(); ++i) {
        // This difference is the child's distance from the view's edge. On a tie the strict
        // comparison below keeps the lower index.
        const float d = std::fabs(PageX(i) - scroll->content->anchoredPosition.x);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void ScrollSnap::GoToPage(int index, bool animate)
{
    if (PageCount() == 0) return;
    index = std::clamp(index, 0, PageCount() - 1);
    const float x = PageX(index);
    // An earlier tween or leftover scroll velocity would compete with the new position, so both
    // end first.
    WTween::Kill(*scroll->content);
    scroll->StopMovement();
    if (animate) {
        WTween::AnchorPosX(*scroll->content, x, snapDuration).SetEase(Ease::OutCubic).SetUpdate(true);
    } else {
        scroll->content->anchoredPosition.x = x;
    }
    // The page changes and listeners run as the easing starts, not when it arrives.
    if (index != page) {
        page = index;
        onPageChanged.Invoke(page);
    }
}

// The scroll view on the same object hears the same drag; this only settles it.
void ScrollSnap::OnBeginDrag(PointerEventData&)
{
    if (scroll && scroll->content) WTween::Kill(*scroll->content);
}

void ScrollSnap::OnEndDrag(PointerEventData&)
{
    if (!scroll || !scroll->content) return;
    // Read before GoToPage, which stops the movement.
    const float speed = scroll->velocity.x;
    int target = NearestPage();
    // Content moving left (negative speed) reveals the next page. The step applies only if the
    // drag has not already reached another page, and GoToPage clamps a step past either end.
    if (std::fabs(speed) >= flickSpeed && target == page) target = page + (speed < 0.0f ? 1 : -1);
    GoToPage(target);
}

} // namespace dh
