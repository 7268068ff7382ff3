/*
 * Merges SDL events, script commands and gamepads into one picture of the input per frame. Pointer
 * and key events wait in a queue until BeginFrame applies them, while gamepad drive controls and
 * scripted presses change the named buttons at once. Keys reach the same named buttons through
 * KeyChanged, and SetButton is the one place that tells listeners. The state is static and no lock
 * guards it, so callers must keep to one thread.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/cli/ScriptCommands.h"
#include "platform/log/Log.h"

namespace dh {

std::vector<Input::Pointer> Input::pointers;
std::vector<Input::Event> Input::queue;

namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

struct State {
    // held lasts until the opposite event; pressed and released are wiped by the next BeginFrame.
    std::array<bool, kKeyCount> held{};
    std::array<bool, kKeyCount> pressed{};
    std::array<bool, kKeyCount> released{};
    std::vector<std::pair<std::string, bool>> buttons;
    std::vector<std::pair<int, Input::ButtonListener>> listeners;
    // Reset leaves this counter alone, so an id from before a reset cannot remove a listener added
    // after it.
    int nextListenerId = 1;
    Input::TapHandler tapHandler;
    Input::SwipeHandler swipeHandler;
    std::vector<std::pair<SDL_FingerID, int>> fingers;
    // Counted in BeginFrame calls; 0 means no release of the back key is pending.
    int backReleaseCountdown = 0;
    GamepadMapper pads;
    // Open handles by instance id. OpenController adds them and CloseController closes and removes
    // them; Reset leaves them open.
    std::vector<std::pair<int, SDL_GameController*>> controllers;
    int screenWidth = 1920;
    int screenHeight = 1080;
    // True until SetScreenSize is first called; after that HandleEvent no longer asks the window
    // for its size.
    bool screenFromWindow = true;
};

State& S()
{
    // Built on the first call rather than at load, so a call made during static initialization
    // finds it ready.
    static State state;
    return state;
}

size_t Index(KeyCode key) { return static_cast<size_t>(key); }

// The keyboard drives the same buttons a finger would.
struct KeyButton {
    const char* button;
    KeyCode first;
    KeyCode second;
};
// Turbo has one key, so Space fills both slots and testing either one gives the same answer.
constexpr KeyButton kKeyButtons[] = {{"gas", KeyCode::Up, KeyCode::W},
                                     {"turbo", KeyCode::Space, KeyCode::Space},
                                     {"left", KeyCode::Left, KeyCode::A},
                                     {"right", KeyCode::Right, KeyCode::D}};

KeyCode FromScancode(SDL_Scancode code)
{
    switch (code) {
    case SDL_SCANCODE_UP: return KeyCode::Up;
    case SDL_SCANCODE_DOWN: return KeyCode::Down;
    case SDL_SCANCODE_LEFT: return KeyCode::Left;
    case SDL_SCANCODE_RIGHT: return KeyCode::Right;
    case SDL_SCANCODE_W: return KeyCode::W;
    case SDL_SCANCODE_A: return KeyCode::A;
    case SDL_SCANCODE_S: return KeyCode::S;
    case SDL_SCANCODE_D: return KeyCode::D;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    default: return KeyCode::None;
    }
}

// Fingers get small ids in touch order, reused once lifted.
int FingerId(SDL_FingerID finger, bool create)
{
    auto& fingers = S().fingers;
    for (const auto& [sdl, id] : fingers) {
        if (sdl == finger) return id;
    }
    // -2 is neither the mouse's id nor a finger's; callers test for id >= 0 and drop events of a
    // finger that never went down.
    if (!create) return -2;
    // Looks for the lowest free id: with 0 and 1 in use and 0 lifted, the next finger gets 0 while
    // the other keeps 1.
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers.emplace_back(finger, id);
    return id;
}

void ForgetFinger(SDL_FingerID finger)
{
    std::erase_if(S().fingers, [finger](const auto& f) { return f.first == finger; });
}

SDL_Window* WindowOf(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return SDL_GetWindowFromID(e.button.windowID);
    case SDL_MOUSEMOTION: return SDL_GetWindowFromID(e.motion.windowID);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return SDL_GetWindowFromID(e.tfinger.windowID);
    default: return nullptr;
    }
}

// SDL counts y from the top, so on a screen 1080 high a y of 100 becomes 980.
Vector2 FromWindow(float x, float y) { return {x, static_cast<float>(S().screenHeight) - y}; }

const std::string& FirstArgument(const ScriptCommand& command)
{
    // The function returns a reference, so the empty fallback has to outlive the call.
    static const std::string none;
    return command.args.empty() ? none : command.args.front();
}

// Initializing this constant runs the registration at program load; the comma expression only
// supplies the value true.
const bool scriptCommandsRegistered = (Input::RegisterScriptCommands(), true);

std::optional<GamepadMapper::Button> PadButton(uint8_t button)
{
    using B = GamepadMapper::Button;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return B::A;
    case SDL_CONTROLLER_BUTTON_B: return B::B;
    case SDL_CONTROLLER_BUTTON_BACK: return B::Back;
    case SDL_CONTROLLER_BUTTON_START: return B::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return B::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return B::RightShoulder;
    default: return std::nullopt;
    }
}

std::optional<GamepadMapper::Axis> PadAxis(uint8_t axis)
{
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return GamepadMapper::Axis::LeftX;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return GamepadMapper::Axis::TriggerRight;
    return std::nullopt;
}

// Plugged in (also every pad already there when the subsystem starts).
void OpenController(int deviceIndex)
{
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Error(std::string("gamepad: cannot open: ") + SDL_GetError());
        return;
    }
    // The added event carries a device index, but later events name the pad by instance id, so the
    // handle is stored under that.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    S().controllers.emplace_back(id, controller);
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

void CloseController(int instanceId)
{
    auto& open = S().controllers;
    for (auto it = open.begin(); it != open.end(); ++it) {
        if (it->first != instanceId) continue;
        SDL_GameControllerClose(it->second);
        // erase invalidates the iterator, so the loop must not go on after this.
        open.erase(it);
        Log::Info("gamepad disconnected");
        return;
    }
}

} // namespace

// The --script input commands; the parser has checked their arguments.
void Input::RegisterScriptCommands()
{
    ScriptCommands::Register("press", [](const ScriptCommand& c) { PressButton(FirstArgument(c)); });
    ScriptCommands::Register("release", [](const ScriptCommand& c) { ReleaseButton(FirstArgument(c)); });
    ScriptCommands::Register("tap", [](const ScriptCommand& c) { Tap(FirstArgument(c)); });
    ScriptCommands::Register("swipe", [](const ScriptCommand& c) {
        // The parser delivers object, dx and dy; the size check guards the indexing against a
        // command built elsewhere.
        if (c.args.size() == 3) Swipe(c.args[0], {std::stof(c.args[1]), std::stof(c.args[2])});
    });
    ScriptCommands::Register("key", [](const ScriptCommand&) { PressBack(); });
}

// The result points into the pointers vector, so it must not be kept past the next BeginFrame or
// Reset, which add and erase entries.
const Input::Pointer* Input::GetPointer(int id)
{
    for (const Pointer& p : pointers) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().pressed[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().released[Index(key)]; }

void Input::SetButton(std::string_view name, bool pressed)
{
    auto& buttons = S().buttons;
    auto it = std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.first == name; });
    // A new name starts as released, so releasing a button nobody has pressed counts as no change
    // and stays silent.
    if (it == buttons.end()) {
        buttons.emplace_back(std::string(name), false);
        it = buttons.end() - 1;
    }
    // Listeners hear changes only. Callers rely on this and may set the same state repeatedly.
    if (it->second == pressed) return;
    it->second = pressed;
    auto listeners = S().listeners;  // a listener may remove itself
    // Because of the copy, a listener added during this loop first hears the next change, and one
    // removed during it is still called this time.
    for (auto& [id, listener] : listeners) listener(name, pressed);
}

void Input::PressButton(std::string_view name) { SetButton(name, true); }
void Input::ReleaseButton(std::string_view name) { SetButton(name, false); }

bool Input::GetButton(std::string_view name)
{
    for (const auto& [button, pressed] : S().buttons) {
        if (button == name) return pressed;
    }
    return false;
}

int Input::AddButtonListener(ButtonListener listener)
{
    State& s = S();
    s.listeners.emplace_back(s.nextListenerId, std::move(listener));
    return s.nextListenerId++;
}

void Input::RemoveButtonListener(int id)
{
    std::erase_if(S().listeners, [id](const auto& l) { return l.first == id; });
}

void Input::SetTapHandler(TapHandler handler) { S().tapHandler = std::move(handler); }

bool Input::Tap(std::string_view pathOrName)
{
    if (!S().tapHandler) {
        Log::Error("tap " + std::string(pathOrName) + ": no interface is there to find it");
        return false;
    }
    if (S().tapHandler(pathOrName)) return true;
    Log::Error("tap " + std::string(pathOrName) + ": no such interface element");
    return false;
}

void Input::SetSwipeHandler(SwipeHandler handler) { S().swipeHandler = std::move(handler); }

bool Input::Swipe(std::string_view pathOrName, Vector2 by)
{
    if (S().swipeHandler && S().swipeHandler(pathOrName, by)) return true;
    Log::Error("swipe " + std::string(pathOrName) + ": no such interface element");
    return false;
}

void Input::PressBack()
{
    InjectKey(KeyCode::Escape, true);
    // With 2, the next BeginFrame counts down to 1 and applies the press; the one after reaches 0
    // and applies the release. The key is thus held for one full frame and GetKeyDown and GetKeyUp
    // never fall in the same one.
    S().backReleaseCountdown = 2;
}

void Input::InjectPointerDown(int id, Vector2 position) { queue.push_back({Event::Kind::PointerDown, id, position}); }
void Input::InjectPointerMove(int id, Vector2 position) { queue.push_back({Event::Kind::PointerMove, id, position}); }
void Input::InjectPointerUp(int id, Vector2 position) { queue.push_back({Event::Kind::PointerUp, id, position}); }
void Input::InjectKey(KeyCode key, bool down) { queue.push_back({Event::Kind::Key, 0, {}, key, down}); }

void Input::SetScreenSize(int width, int height)
{
    S().screenFromWindow = false;
    // At least 1, so a window reporting a size of 0 still leaves a usable screen.
    S().screenWidth = std::max(width, 1);
    S().screenHeight = std::max(height, 1);
}

void Input::HandleEvent(const SDL_Event& e)
{
    State& s = S();
    if (s.screenFromWindow) {
        // The first event from a window tells its size (later changes come as events).
        if (SDL_Window* window = WindowOf(e)) {
            int width = 0, height = 0;
            SDL_GetWindowSize(window, &width, &height);
            SetScreenSize(width, height);
        }
    }
    // Read after the size query above, so even the first finger event is scaled by the real
    // window.
    float w = static_cast<float>(s.screenWidth), h = static_cast<float>(s.screenHeight);
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A key held down makes the system send repeats; only the real press and release count.
        if (e.key.repeat) break;
        if (KeyCode key = FromScancode(e.key.keysym.scancode); key != KeyCode::None) InjectKey(key, e.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as fingers; the mouse copies SDL makes of them are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            InjectPointerDown(kMousePointer, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        } else {
            InjectPointerUp(kMousePointer, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // Moves are queued with no button down as well; Apply drops them, as only a pointer that
        // is down can move.
        InjectPointerMove(kMousePointer, FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_FINGERDOWN:
        // Finger coordinates run from 0 to 1 starting at the top: a y of 0.25 on a screen 1080
        // high becomes 810.
        InjectPointerDown(FingerId(e.tfinger.fingerId, true), {e.tfinger.x * w, (1.0f - e.tfinger.y) * h});
        break;
    case SDL_FINGERMOTION:
        if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) InjectPointerMove(id, {e.tfinger.x * w, (1.0f - e.tfinger.y) * h});
        break;
    case SDL_FINGERUP:
        if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) InjectPointerUp(id, {e.tfinger.x * w, (1.0f - e.tfinger.y) * h});
        // Must follow the lookup above, which still needs the id. From here on the id is free for
        // the next finger.
        ForgetFinger(e.tfinger.fingerId);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        OpenController(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(e.cdevice.which);
        // Without this, a control held at the moment of unplugging would stay pressed.
        InjectGamepadRemoved(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto button = PadButton(e.cbutton.button)) {
            InjectGamepadButton(e.cbutton.which, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        // Scales SDL's 16-bit value: 32767 becomes 1.0 and 16384 about 0.5.
        if (auto axis = PadAxis(e.caxis.axis)) InjectGamepadAxis(e.caxis.which, *axis, static_cast<float>(e.caxis.value) / 32767.0f);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetScreenSize(e.window.data1, e.window.data2);
        break;
    default:
        break;
    }
}

void Input::KeyChanged(KeyCode key, bool down)
{
    State& s = S();
    size_t i = Index(key);
    // Stops a second press without a release from marking the key as pressed this frame again.
    if (s.held[i] == down) return;
    s.held[i] = down;
    (down ? s.pressed : s.released)[i] = true;
    for (const KeyButton& kb : kKeyButtons) {
        // The button is worked out afresh from all its holders, after held was updated. With Up
        // and W both down, letting go of W leaves KeyHolds("gas") true, so SetButton sees no
        // change.
        if (kb.first == key || kb.second == key) SetButton(kb.button, KeyHolds(kb.button) || s.pads.Held(kb.button));
    }
}

bool Input::KeyHolds(std::string_view button)
{
    const State& s = S();
    for (const KeyButton& kb : kKeyButtons) {
        // button is a string_view, so this compares the text and not the addresses.
        if (kb.button == button) return s.held[Index(kb.first)] || s.held[Index(kb.second)];
    }
    // Names without a key, such as "pause", end here.
    return false;
}

// A pad and the keyboard hold a control together: letting go of one keeps the other's.
void Input::ApplyGamepad(const std::vector<GamepadMapper::Change>& changes)
{
    for (const GamepadMapper::Change& change : changes) {
        if (change.control == "back") {
            // Goes through the key queue like Escape, so it shows up from the next BeginFrame.
            PressBack();
        } else if (change.control == "pause") {
            // Pressed and let go at once: listeners hear both, but GetButton("pause") is false
            // again afterwards.
            SetButton("pause", true);
            SetButton("pause", false);
        } else {
            SetButton(change.control, change.held || KeyHolds(change.control));
        }
    }
}

void Input::InjectGamepadButton(int pad, GamepadMapper::Button button, bool down)
{
    ApplyGamepad(S().pads.SetButton(pad, button, down));
}

void Input::InjectGamepadAxis(int pad, GamepadMapper::Axis axis, float value)
{
    ApplyGamepad(S().pads.SetAxis(pad, axis, value));
}

void Input::InjectGamepadRemoved(int pad) { ApplyGamepad(S().pads.Remove(pad)); }

void Input::Apply(const Event& e)
{
    Pointer* p = nullptr;
    for (Pointer& candidate : pointers) {
        // Only a pointer still down matches. An up and a new down with the same id in one frame
        // therefore leave two entries: the released one and a fresh one.
        if (candidate.id == e.id && candidate.down) p = &candidate;
    }
    switch (e.kind) {
    case Event::Kind::PointerDown:
        if (p) break;
        pointers.push_back({e.id, e.position, e.position, {}, true, true, false});
        break;
    case Event::Kind::PointerMove:
        if (!p) break;
        // Several moves in one frame add up: from 10 to 14 to 20 gives 4 + 6 = 10. The sum must be
        // taken before position is overwritten.
        p->delta += e.position - p->position;
        p->position = e.position;
        break;
    case Event::Kind::PointerUp:
        if (!p) break;
        p->delta += e.position - p->position;
        p->position = e.position;
        // The entry stays in the list so the release can be seen this frame; the next BeginFrame
        // erases it. A quick tap can have both pressedThisFrame and releasedThisFrame set.
        p->down = false;
        p->releasedThisFrame = true;
        break;
    case Event::Kind::Key:
        KeyChanged(e.key, e.down);
        break;
    }
}

void Input::BeginFrame()
{
    State& s = S();
    // Last frame's answers go first, since the events applied further down set them anew.
    s.pressed.fill(false);
    s.released.fill(false);
    std::erase_if(pointers, [](const Pointer& p) { return !p.down; });
    for (Pointer& p : pointers) {
        p.pressedThisFrame = false;
        p.delta = {};
    }
    // Must come before the swap, so the release it queues is applied in this same call.
    if (s.backReleaseCountdown > 0 && --s.backReleaseCountdown == 0) InjectKey(KeyCode::Escape, false);
    // Swap so an event handler that injects more waits for the next frame.
    std::vector<Event> events;
    events.swap(queue);
    for (const Event& e : events) Apply(e);
    events.clear();
    // If a handler queued something meanwhile, queue already has its own buffer and must keep its
    // contents.
    if (queue.empty()) queue.swap(events);  // keep the capacity: no allocation per frame
}

// Buttons are cleared without telling listeners, so nobody hears a release. The screen size and
// open controllers carry over.
void Input::Reset()
{
    State& s = S();
    s.held.fill(false);
    s.pressed.fill(false);
    s.released.fill(false);
    s.buttons.clear();
    s.listeners.clear();
    s.tapHandler = nullptr;
    s.fingers.clear();
    s.backReleaseCountdown = 0;
    s.pads.Clear();
    pointers.clear();
    queue.clear();
}

} // namespace dh
