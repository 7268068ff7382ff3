/*
 * Turns raw pointers into handler calls on interface objects. Once per frame Process refreshes
 * what the canvases reach, drops targets that vanished, then takes each pointer through Press,
 * Move and Release. A PointerEventData per pointer id, kept in the shared state, carries the press
 * and drag targets from frame to frame. Tap and Swipe work from the other end: they inject
 * pointers into Input, so scripted gestures follow the same path as real ones.
 */
#include "platform/ui/EventSystem.h"

#include <map>
#include <string>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/GameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"

namespace dh {

namespace {

// A scripted swipe in progress: by is the whole displacement, and step counts the Process calls
// that have advanced it.
struct Gesture {
    Vector2 from, by;
    int step = 0;
};

// A record in tracked lives from a pointer's press to its release; hook stays 0 until Install has
// run.
struct EventState {
    std::map<int, PointerEventData> tracked;
    std::vector<Gesture> swipes;
    int hook = 0;
};

EventState& S()
{
    static EventState state;
    return state;
}

// Gathers the handlers into a list before one is called, so the component list is not being
// iterated while handlers run. A null object gives an empty list, which lets Send take a target
// that was dropped.
std::vector<PointerHandler*> HandlersOn(GameObject* object)
{
    std::vector<PointerHandler*> handlers;
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && component->enabled() && !component->IsDestroyed()) handlers.push_back(handler);
    }
    return handlers;
}

// The search starts with the object itself and climbs its parents, so the innermost match wins.
template <class Test> GameObject* NearestWith(GameObject* from, Test test)
{
    for (GameObject* o = from; o; o = o->parent()) {
        for (PointerHandler* h : HandlersOn(o)) {
            if (test(*h)) return o;
        }
    }
    return nullptr;
}

template <class Call> void Send(GameObject* object, Call call)
{
    for (PointerHandler* h : HandlersOn(object)) call(*h);
}

// An object counts as inside itself; a null ancestor gives false, because the walk stops before
// comparing null.
bool IsInside(const GameObject* object, const GameObject* ancestor)
{
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

// Hit-tests where the pointer went down, not where it is now, so movement within the same frame is
// left for Move to report as a delta. The record is stored after the handlers ran and keeps what
// they changed in it.
void Press(const Input::Pointer& pointer)
{
    PointerEventData data;
    data.pointerId = pointer.id;
    data.position = data.pressPosition = pointer.downPosition;
    const std::vector<GameObject*> hits = Canvas::RaycastAll(pointer.downPosition);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    data.pointerPress = NearestWith(hit, [](PointerHandler&) { return true; });
    // Searched separately from the press target: a button inside a scroll view takes the press
    // while the view takes the drag.
    data.pointerDrag = NearestWith(hit, [](PointerHandler& h) { return h.WantsDrag(); });
    data.eligibleForClick = data.pointerPress != nullptr;
    Send(data.pointerPress, [&data](PointerHandler& h) { h.OnPointerDown(data); });
    S().tracked[pointer.id] = data;
}

void Move(PointerEventData& data, const Input::Pointer& pointer)
{
    // Must come before position is overwritten, since it measures the step from the last known
    // position.
    data.delta = pointer.position - data.position;
    data.position = pointer.position;
    if (!data.pointerDrag) return;
    // Measured from the press point, so slow movement adds up: at 4 pixels a frame in one
    // direction, the third frame reaches 12 and starts the drag.
    if (!data.dragging && Vector2::Distance(data.position, data.pressPosition) >= EventSystem::DragThreshold) {
        data.dragging = true;
        // A parent that drags (a scroll view) takes the press from the pressed child.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            Send(data.pointerPress, [&data](PointerHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
        }
        // An object that takes both press and drag can still be clicked after dragging, if the
        // pointer is released over it.
        data.eligibleForClick = data.pointerPress != nullptr;
        Send(data.pointerDrag, [&data](PointerHandler& h) { h.OnBeginDrag(data); });
    }
    // Also runs in the frame the drag begins, so OnBeginDrag is followed at once by an OnDrag with
    // that frame's movement.
    if (data.dragging && (data.delta.x != 0.0f || data.delta.y != 0.0f)) {
        Send(data.pointerDrag, [&data](PointerHandler& h) { h.OnDrag(data); });
    }
}

void Release(PointerEventData& data)
{
    // What lies under the finger is taken before the up handlers run: press feedback that
    // shrinks the button must not move it out from under the finger.
    const std::vector<GameObject*> hits = Canvas::RaycastAll(data.position);
    // A hit on a child of the pressed object, such as a button's label, counts as over it.
    const bool overPressed = !hits.empty() && IsInside(hits.front(), data.pointerPress);
    Send(data.pointerPress, [&data](PointerHandler& h) { h.OnPointerUp(data); });
    if (data.eligibleForClick && data.pointerPress && overPressed) {
        Send(data.pointerPress, [&data](PointerHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) Send(data.pointerDrag, [&data](PointerHandler& h) { h.OnEndDrag(data); });
}

// Objects deactivated or destroyed since the press hear nothing more.
void DropVanished(PointerEventData& data)
{
    // Nulling the target is enough: Send does nothing for null, and Release checks pointerPress
    // before it clicks.
    if (data.pointerPress && !Canvas::Reaches(data.pointerPress)) data.pointerPress = nullptr;
    if (data.pointerDrag && !Canvas::Reaches(data.pointerDrag)) data.pointerDrag = nullptr;
}

// Tries each canvas in turn: a path below the root, a path beginning with the root's name
// ("Menu/Play" under root "Menu" looks up "Play"), the root itself, then a descendant. A match
// that is inactive or has no rect moves the search on to the next canvas.
GameObject* FindElement(std::string_view pathOrName)
{
    for (Canvas* canvas : Canvas::Active()) {
        GameObject& root = canvas->gameObject();
        GameObject* found = root.Find(pathOrName);
        if (!found && pathOrName.starts_with(root.name + "/")) found = root.Find(pathOrName.substr(root.name.size() + 1));
        if (!found && pathOrName == root.name) found = &root;
        if (!found) found = root.FindInDescendants(pathOrName);
        if (found && found->activeInHierarchy() && found->rectTransform()) return found;
    }
    return nullptr;
}

} // namespace

void EventSystem::Install()
{
    EventState& state = S();
    // Several canvases may call Install; without this check Process would be hooked in more than
    // once per frame.
    if (state.hook == 0) state.hook = GameLoop::AddHook(GameLoop::Stage::Input, Process);
    Input::SetTapHandler(Tap);
    Input::SetSwipeHandler(Swipe);
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) { return Canvas::RaycastAll(screenPoint); }

// Follows the same rule as Press: just the topmost hit and its parents are considered, so an
// element without a handler still blocks what lies beneath it.
GameObject* EventSystem::PressTarget(Vector2 screenPoint)
{
    const std::vector<GameObject*> hits = Canvas::RaycastAll(screenPoint);
    return NearestWith(hits.empty() ? nullptr : hits.front(), [](PointerHandler&) { return true; });
}

void EventSystem::Process()
{
    EventState& state = S();
    // DropVanished asks about the last walk, so the walk has to be renewed first.
    Canvas::RefreshReach();
    for (auto& [id, data] : state.tracked) DropVanished(data);
    for (const Input::Pointer& pointer : Input::Pointers()) {
        if (pointer.pressedThisFrame) Press(pointer);
        // A press and release within one frame passes through Press, Move and Release in this
        // single pass. A pointer without a record is ignored until its next press.
        auto it = state.tracked.find(pointer.id);
        if (it == state.tracked.end()) continue;
        Move(it->second, pointer);
        if (!pointer.down) {
            Release(it->second);
            state.tracked.erase(it);
        }
    }
    // Pointers the input forgot (a reset) end without a click.
    std::erase_if(state.tracked, [](const auto& entry) { return Input::GetPointer(entry.first) == nullptr; });
    // Injected now, a swipe's next move arrives with the next frame's input.
    for (Gesture& swipe : state.swipes) {
        ++swipe.step;
        // With by = (120, 0) and 12 frames, step 1 is 10 pixels along and step 12 is 120. Step 13
        // is clamped to the same end point, where the pointer goes up.
        const Vector2 at = swipe.from + swipe.by * (static_cast<float>(std::min(swipe.step, swipeFrames)) / swipeFrames);
        if (swipe.step <= swipeFrames) Input::InjectPointerMove(SwipePointer, at);
        else Input::InjectPointerUp(SwipePointer, at);
    }
    std::erase_if(state.swipes, [](const Gesture& swipe) { return swipe.step > swipeFrames; });
}

// True means the pointer events were injected, not that a handler reacted; that happens when
// Process handles them.
bool EventSystem::Tap(std::string_view pathOrName)
{
    GameObject* element = FindElement(pathOrName);
    if (!element) return false;
    RectTransform& rt = *element->rectTransform();
    const Vector2 centre = rt.TransformPoint(rt.rect().center());
    Input::InjectPointerDown(TapPointer, centre);
    Input::InjectPointerUp(TapPointer, centre);
    Log::Info("tap " + std::string(pathOrName) + " at " + std::to_string(static_cast<int>(centre.x)) + ", " +
              std::to_string(static_cast<int>(centre.y)));
    return true;
}

bool EventSystem::Swipe(std::string_view pathOrName, Vector2 by)
{
    GameObject* element = FindElement(pathOrName);
    if (!element) return false;
    RectTransform& rt = *element->rectTransform();
    const Vector2 centre = rt.TransformPoint(rt.rect().center());
    // Only the press is injected here; Process supplies the moves and the final release.
    Input::InjectPointerDown(SwipePointer, centre);
    S().swipes.push_back({centre, by});
    Log::Info("swipe " + std::string(pathOrName) + " by " + std::to_string(static_cast<int>(by.x)) + ", " +
              std::to_string(static_cast<int>(by.y)));
    return true;
}

// Tracked objects get no up or end-drag call, and the loop hook stays installed.
void EventSystem::Reset()
{
    S().tracked.clear();
    S().swipes.clear();
}

} // namespace dh
