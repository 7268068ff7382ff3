/*
 * Lays children out in a row or column and sizes rects to fit them. A group first runs the fitter
 * on its own object, then reads the resulting rect and walks the children with a cursor that
 * starts at the padding. The fitter in turn asks the group for its preferred size, which uses the
 * same child filter and the same child sizes as the placement, so both agree on the space needed.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(HorizontalLayoutGroup);
DH_REGISTER_COMPONENT(VerticalLayoutGroup);
DH_REGISTER_COMPONENT(LayoutElement);
DH_REGISTER_COMPONENT(ContentSizeFitter);

namespace {

std::vector<GameObject*> LaidOutChildren(const GameObject& parent)
{
    std::vector<GameObject*> out;
    for (const auto& child : parent.children()) {
        // Children skipped here take up neither a slot nor any spacing.
        if (!child->activeSelf() || child->IsDestroyed() || !child->rectTransform()) continue;
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say, so its child is laid out by its rect's size.
        if (element && element->enabled() && element->ignoreLayout) continue;
        out.push_back(child.get());
    }
    return out;
}

} // namespace

Vector2 LayoutElement::PreferredSizeOf(const GameObject& object)
{
    const RectTransform* rt = object.rectTransform();
    Vector2 size = rt ? Vector2{rt->rect().width, rt->rect().height} : Vector2{};
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    if (element && element->enabled()) {
        // Each axis is overridden on its own. Negative means unset, while 0 is a real size.
        if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
    }
    return size;
}

void LayoutElement::ReadProperties(PropertyReader& reader)
{
    reader.Read("ignoreLayout", ignoreLayout);
    reader.Read("preferredWidth", preferredWidth);
    reader.Read("preferredHeight", preferredHeight);
}

Vector2 LayoutGroup::PreferredSize() const
{
    const std::vector<GameObject*> children = LaidOutChildren(gameObject());
    float along = 0.0f, across = 0.0f;
    for (const GameObject* child : children) {
        const Vector2 size = LayoutElement::PreferredSizeOf(*child);
        along += axis == Axis::Horizontal ? size.x : size.y;
        across = std::max(across, axis == Axis::Horizontal ? size.y : size.x);
    }
    // Three children 100 wide with spacing 10 and side paddings of 5 need 300 + 20 + 10 = 330. The
    // check keeps the unsigned count from wrapping when there are no children.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    const Vector2 padding{paddingLeft + paddingRight, paddingTop + paddingBottom};
    return axis == Axis::Horizontal ? Vector2{along + padding.x, across + padding.y} : Vector2{across + padding.x, along + padding.y};
}

void LayoutGroup::ApplyLayout()
{
    // Must run before the rect is read below, or the children would be centred in the old size.
    if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->ApplyLayout();
    const RectTransform* own = gameObject().rectTransform();
    if (!own) return;
    const Rect area = own->rect();
    float cursor = axis == Axis::Horizontal ? paddingLeft : paddingTop;
    for (GameObject* child : LaidOutChildren(gameObject())) {
        RectTransform& rt = *child->rectTransform();
        // Read before the anchors change, since a stretched child's rect depends on them.
        const Vector2 size = LayoutElement::PreferredSizeOf(*child);
        // Anchored at the top-left corner, so the placement does not depend on the parent's size.
        rt.anchorMin = rt.anchorMax = {0.0f, 1.0f};
        // With both anchors at one point, sizeDelta is the whole size.
        rt.sizeDelta = size;
        if (axis == Axis::Horizontal) {
            const float innerHeight = area.height - paddingTop - paddingBottom;
            // In an area 100 high with paddings 10 and 20, a child 30 high gets top = 10 + (70 -
            // 30) / 2 = 30. A child taller than the inner space overhangs it equally on both
            // sides.
            const float top = paddingTop + (innerHeight - size.y) * 0.5f;
            // The position is that of the pivot, and y grows upward from the top-left anchor. For
            // a centre pivot, size 80 by 30, cursor 5 and top 30, it is (45, -45).
            rt.anchoredPosition = {cursor + rt.pivot.x * size.x, -top - (1.0f - rt.pivot.y) * size.y};
            cursor += size.x + spacing;
        } else {
            const float innerWidth = area.width - paddingLeft - paddingRight;
            const float left = paddingLeft + (innerWidth - size.x) * 0.5f;
            rt.anchoredPosition = {left + rt.pivot.x * size.x, -cursor - (1.0f - rt.pivot.y) * size.y};
            cursor += size.y + spacing;
        }
    }
}

void LayoutGroup::ReadProperties(PropertyReader& reader)
{
    reader.Read("spacing", spacing);
    reader.Read("paddingLeft", paddingLeft);
    reader.Read("paddingRight", paddingRight);
    reader.Read("paddingTop", paddingTop);
    reader.Read("paddingBottom", paddingBottom);
}

void ContentSizeFitter::ApplyLayout()
{
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    RectTransform* rt = gameObject().rectTransform();
    // Without a layout group on the same object there is nothing to measure, so the rect keeps its
    // size.
    if (!group || !rt) return;
    const Vector2 preferred = group->PreferredSize();
    // Anchors spanning a parent 400 high with a preferred height of 250 give a sizeDelta.y of
    // -150; anchors that coincide give 250.
    const Rect parent = rt->ParentRect();
    // sizeDelta is what the rect adds to its anchors' span.
    if (fitHorizontal) rt->sizeDelta.x = preferred.x - parent.width * (rt->anchorMax.x - rt->anchorMin.x);
    if (fitVertical) rt->sizeDelta.y = preferred.y - parent.height * (rt->anchorMax.y - rt->anchorMin.y);
}

void ContentSizeFitter::ReadProperties(PropertyReader& reader)
{
    reader.Read("fitHorizontal", fitHorizontal);
    reader.Read("fitVertical", fitVertical);
}

} // namespace dh
