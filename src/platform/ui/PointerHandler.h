#pragma once
#include "platform/math/Vector2.h"

namespace dh {

class GameObject;

// One pointer's event as the event system hands it on; positions are screen pixels from
// the bottom-left corner (the canvas's world space).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    GameObject* pointerPress = nullptr;  // object that took the press
    GameObject* pointerDrag = nullptr;   // object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
};

// Mixed into a component that reacts to pointers. The press goes to the nearest object
// (the touched element or a parent) with any handler; every handler on it hears it. A drag
// goes to the nearest object whose handler wants drags, and a press it takes from another
// object ends without a click.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
};

} // namespace dh
