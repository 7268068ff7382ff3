/*
 * Turns anchors, pivot and sizes into a rectangle and a local position, and turns a local position
 * back into an anchored one. Sizes are worked out from the parent's on every call, up the chain,
 * so nothing here needs refreshing when an ancestor changes.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/GameObject.h"

namespace dh {

namespace {

Vector2 LerpPerAxis(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

} // namespace

Rect RectTransform::ParentRect() const
{
    GameObject* p = gameObject().parent();
    RectTransform* parentRect = p ? p->rectTransform() : nullptr;
    return parentRect ? parentRect->rect() : Rect{};
}

Rect RectTransform::rect() const
{
    Rect parentRect = ParentRect();
    // Spread anchors take a share of the parent: anchors 0 and 1, a parent 200 wide and a
    // sizeDelta of -20 give 180.
    float width = parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float height = parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Vector2 RectTransform::AnchorReference() const
{
    Rect parentRect = ParentRect();
    Vector2 anchor = LerpPerAxis(anchorMin, anchorMax, pivot);
    return {parentRect.x + parentRect.width * anchor.x, parentRect.y + parentRect.height * anchor.y};
}

Vector3 RectTransform::LocalPlacement() const
{
    Vector2 placed = AnchorReference() + anchoredPosition;
    return {placed.x, placed.y, localPosition.z};
}

void RectTransform::SetLocalPlacement(Vector3 local)
{
    anchoredPosition = Vector2(local) - AnchorReference();
    localPosition.z = local.z;
}

} // namespace dh
