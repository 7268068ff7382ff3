/*
 * Scrolls content inside a view by writing the content's anchoredPosition. While a drag lasts,
 * OnDrag places the content from the pointer and LateUpdate only measures its velocity; after
 * release, LateUpdate springs it back from beyond an edge or lets it coast. Both ask Overshoot for
 * the shift that would bring the content back to the edge, and both move it through MoveContentTo,
 * which holds disabled axes still and fires onValueChanged only when the position changes.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(ScrollRect);

namespace {

// Dragging past an edge moves the content less the further it goes.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f) return 0.0f;
    // In a view of 200, an overstretch of 100 gives (1 - 1 / 1.275) * 200, about 43. Larger ones
    // approach the view size without passing it, and the sign is kept.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// One step of a damped spring. The caller keeps speed between frames, and the polynomial stands in
// for e^x, so a long frame still settles towards the target.
float SmoothDampAxis(float current, float target, float& speed, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    return target + (change + temp) * exp;
}

} // namespace

void ScrollRect::Awake()
{
    // View dereferences this rect when no viewport is set, so it has to exist.
    if (!gameObject().rectTransform()) gameObject().MakeRectTransform();
}

RectTransform& ScrollRect::View() const { return viewport ? *viewport : *gameObject().rectTransform(); }

Vector2 ScrollRect::LocalPointer(Vector2 screen) const { return View().InverseTransformPoint(screen); }

Rect ScrollRect::ViewBounds() const { return View().rect(); }

Rect ScrollRect::ContentBounds() const
{
    if (!content) return {};
    const Rect r = content->rect();
    // Two opposite corners suffice as long as the content is not rotated against the view; sorting
    // them below covers a flipped scale.
    const Vector2 lo = View().InverseTransformPoint(content->TransformPoint({r.x, r.y}));
    const Vector2 hi = View().InverseTransformPoint(content->TransformPoint({r.xMax(), r.yMax()}));
    return Rect::FromMinMax({std::min(lo.x, hi.x), std::min(lo.y, hi.y)}, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// Returns the correction to add, not the excess: content from 20 to 520 in a view from 0 to 300
// gives -20. Disabled axes stay 0.
Vector2 ScrollRect::Overshoot(Vector2 contentOffset) const
{
    Rect c = ContentBounds();
    c.x += contentOffset.x;
    c.y += contentOffset.y;
    const Rect v = ViewBounds();
    Vector2 offset;
    // Content smaller than the view keeps its start edge at the view's.
    const auto axis = [](float cMin, float cMax, float vMin, float vMax, bool startAtMax) {
        if (cMax - cMin < vMax - vMin) return startAtMax ? vMax - cMax : vMin - cMin;
        if (cMin > vMin) return vMin - cMin;
        if (cMax < vMax) return vMax - cMax;
        return 0.0f;
    };
    if (horizontal) offset.x = axis(c.x, c.xMax(), v.x, v.xMax(), false);
    // Local y grows upward, so vertical content starts at its top, the maximum edge.
    if (vertical) offset.y = axis(c.y, c.yMax(), v.y, v.yMax(), true);
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const
{
    const Rect c = ContentBounds(), v = ViewBounds();
    const auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        // Content no larger than the view has no range to divide by, so the answer is just one end
        // or the other.
        if (cSize <= vSize) return vMin > cMin ? 1.0f : 0.0f;
        return (vMin - cMin) / (cSize - vSize);
    };
    return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    if (!content) return;
    const Rect c = ContentBounds(), v = ViewBounds();
    Vector2 anchored = content->anchoredPosition;
    // The hidden length wanted before the view's edge, less the present one, is how far to move.
    // With a range of 200 and 100 hidden, value 1 shifts the content by -100. Values are not
    // clamped.
    if (horizontal && c.width > v.width) anchored.x -= value.x * (c.width - v.width) - (v.x - c.x);
    if (vertical && c.height > v.height) anchored.y -= value.y * (c.height - v.height) - (v.y - c.y);
    MoveContentTo(anchored);
    // Otherwise leftover coasting would carry the content off the position just set.
    velocity = {};
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }

void ScrollRect::MoveContentTo(Vector2 anchored)
{
    if (!content) return;
    if (!horizontal) anchored.x = content->anchoredPosition.x;
    if (!vertical) anchored.y = content->anchoredPosition.y;
    if (anchored.x == content->anchoredPosition.x && anchored.y == content->anchoredPosition.y) return;
    // Written before the event, so listeners receive the new normalised position.
    content->anchoredPosition = anchored;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data)
{
    if (!content) return;
    dragging = true;
    velocity = {};
    // From where the finger went down, so the content stays under it.
    pointerStart = LocalPointer(data.pressPosition);
    contentStart = content->anchoredPosition;
    previousPosition = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& data)
{
    if (!dragging || !content) return;
    // Worked out from the start of the drag rather than step by step, so the rubber-band loss does
    // not build up.
    Vector2 target = contentStart + (LocalPointer(data.position) - pointerStart);
    // Move there, then give back part of what runs past an edge.
    const Vector2 past = Overshoot(target - content->anchoredPosition);
    const Rect v = ViewBounds();
    // Adding past puts the content on the edge, and subtracting the rubber part lets some overrun
    // remain: 100 too far in a view of 200 ends up about 43 past it.
    if (past.x != 0.0f) target.x = target.x + past.x - (elastic ? RubberDelta(past.x, v.width) : 0.0f);
    if (past.y != 0.0f) target.y = target.y + past.y - (elastic ? RubberDelta(past.y, v.height) : 0.0f);
    MoveContentTo(target);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::LateUpdate()
{
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    // The velocity below divides by dt.
    if (dt <= 0.0f) return;
    if (dragging) {
        // Blending smooths out jerky pointer steps; the cap keeps a frame longer than 0.1 s from
        // overshooting the measured speed.
        if (inertia) velocity = Vector2::Lerp(velocity, (content->anchoredPosition - previousPosition) / dt, std::min(1.0f, dt * 10.0f));
        previousPosition = content->anchoredPosition;
        return;
    }
    const Vector2 past = Overshoot({});
    Vector2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        float& p = axis == 0 ? position.x : position.y;
        float& vel = axis == 0 ? velocity.x : velocity.y;
        float& spring = axis == 0 ? springVelocity.x : springVelocity.y;
        const float over = axis == 0 ? past.x : past.y;
        if (over != 0.0f) {
            if (elastic) {
                p = SmoothDampAxis(p, p + over, spring, elasticity, dt);
                if (std::fabs(over) < 0.5f) p += over;
            } else {
                p += over;
            }
            // The spring has its own speed, so coasting does not resume once the content is back
            // inside.
            vel = 0.0f;
        } else if (inertia) {
            // The rate is the share of speed left after one second, whatever the frame rate: at
            // 0.135, 1000 falls to 135.
            vel *= std::pow(decelerationRate, dt);
            // Exponential decay would otherwise creep on with tiny moves, each firing
            // onValueChanged.
            if (std::fabs(vel) < 1.0f) vel = 0.0f;
            p += vel * dt;
        } else {
            vel = 0.0f;
        }
    }
    MoveContentTo(position);
    previousPosition = content->anchoredPosition;
}

void ScrollRect::ReadProperties(PropertyReader& reader)
{
    reader.Ref("content", content);
    reader.Ref("viewport", viewport);
    reader.Read("horizontal", horizontal);
    reader.Read("vertical", vertical);
    reader.Read("elastic", elastic);
    reader.Read("elasticity", elasticity);
    reader.Read("inertia", inertia);
    reader.Read("decelerationRate", decelerationRate);
}

} // namespace dh
