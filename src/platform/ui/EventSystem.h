#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"

namespace dh {

class GameObject;
class PointerHandler;

// Routes every pointer (the mouse and each finger at once) to the topmost interface element
// that takes touches: down, up, click (released over the pressed object), drag. Runs in the
// loop's input stage once a canvas exists; also answers script taps.
class EventSystem {
public:
    // Pixels a pointer moves before a press becomes a drag.
    static constexpr float DragThreshold = 10.0f;

    // Hooks into the loop and the input's tap command (once; canvases call it).
    static void Install();
    // Handles this frame's pointers.
    static void Process();
    // Every element under a screen point that takes touches, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    // A pointer down and up at the centre of the element found by path or name; false when
    // no active interface element has it.
    static bool Tap(std::string_view pathOrName);
    // A drag from the element's centre by `by` pixels, spread over swipeFrames frames.
    static bool Swipe(std::string_view pathOrName, Vector2 by);
    // The object a press at a point goes to (the hit element or the nearest parent with a
    // pointer handler); nullptr when nothing takes it.
    static GameObject* PressTarget(Vector2 screenPoint);
    // Forgets the pointers being tracked (tests, scene changes).
    static void Reset();
    // The pointer id script taps use, apart from the mouse and real fingers.
    static constexpr int TapPointer = 99;
    static constexpr int SwipePointer = 98;
    static constexpr int swipeFrames = 12;
};

} // namespace dh
