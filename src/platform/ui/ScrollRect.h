#pragma once
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIEvent.h"

namespace dh {

class RectTransform;

// A view onto content larger than it: dragging moves the content, past its edges with a
// rubber-band give that springs back, and a released drag coasts on and slows down.
// The normalised position is 0 with the content's start edge at the view's, 1 at its end.
class ScrollRect : public Component, public PointerHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // defaults to this object's rect
    bool horizontal = true;
    bool vertical = false;
    bool elastic = true;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Vector2 velocity;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    bool IsDragging() const { return dragging; }
    void StopMovement() { velocity = {}; }

    // The content's and the view's rects in the view's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void Awake() override;
    void LateUpdate() override;
    bool WantsDrag() const override { return true; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void ReadProperties(PropertyReader& reader) override;

private:
    RectTransform& View() const;
    Vector2 LocalPointer(Vector2 screen) const;
    // How far the content sits past the view's edges (0 when inside), per axis.
    Vector2 Overshoot(Vector2 contentOffset) const;
    void MoveContentTo(Vector2 anchored);

    bool dragging = false;
    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 previousPosition;
    Vector2 springVelocity;
};

} // namespace dh
