#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/GamepadMapper.h"
#include "platform/math/Vector2.h"

union SDL_Event;

namespace dh {

// The keys the game reads; SDL's codes stay inside the platform layer.
enum class KeyCode { None, Up, Down, Left, Right, W, A, S, D, Space, Escape, Return, Count };

// Pointers (the mouse and every finger), keys, the back key and the named virtual buttons
// the HUD connects. Events (from SDL or injected by scripts and tests) are queued and
// applied at the start of the next frame, so "this frame" answers stay the same all frame.
// Positions are screen pixels from the bottom-left corner.
class Input {
public:
    static constexpr int kMousePointer = -1;

    struct Pointer {
        int id = 0;                // kMousePointer, or 0, 1, ... for fingers in touch order
        Vector2 position;
        Vector2 downPosition;      // where it went down
        Vector2 delta;             // moved this frame
        bool down = false;
        bool pressedThisFrame = false;
        bool releasedThisFrame = false;
    };

    // Pointers down now, or released this frame.
    static const std::vector<Pointer>& Pointers() { return pointers; }
    static const Pointer* GetPointer(int id);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Escape on desktop, the device back key on Android.
    static bool BackPressed() { return GetKeyDown(KeyCode::Escape); }

    // Virtual buttons by name ("gas", "turbo", "left", "right"; "pause" from a gamepad's
    // Start): the keyboard, gamepads and scripts press them; the HUD listens and shows them
    // pressed.
    static void PressButton(std::string_view name);
    static void ReleaseButton(std::string_view name);
    static bool GetButton(std::string_view name);
    using ButtonListener = std::function<void(std::string_view name, bool pressed)>;
    static int AddButtonListener(ButtonListener listener);
    static void RemoveButtonListener(int id);

    // A tap on an interface element by object path or name: the interface toolkit installs
    // the handler that finds the element and sends a pointer down and up at its centre.
    using TapHandler = std::function<bool(std::string_view pathOrName)>;
    static void SetTapHandler(TapHandler handler);
    static bool Tap(std::string_view pathOrName);
    // A finger put down on an element, dragged by (dx, dy) screen pixels over a few frames
    // and lifted: how a script scrolls a view.
    using SwipeHandler = std::function<bool(std::string_view pathOrName, Vector2 by)>;
    static void SetSwipeHandler(SwipeHandler handler);
    static bool Swipe(std::string_view pathOrName, Vector2 by);
    // The back key down now and up a frame later.
    static void PressBack();
    // press/release <button>, tap <path or name>, swipe <path or name> <dx> <dy>, key back
    // (done at start-up).
    static void RegisterScriptCommands();

    static void InjectPointerDown(int id, Vector2 position);
    static void InjectPointerMove(int id, Vector2 position);
    static void InjectPointerUp(int id, Vector2 position);
    static void InjectKey(KeyCode key, bool down);
    // Game controllers by their instance id; SDL's controller events come through these.
    static void InjectGamepadButton(int pad, GamepadMapper::Button button, bool down);
    static void InjectGamepadAxis(int pad, GamepadMapper::Axis axis, float value);
    static void InjectGamepadRemoved(int pad);

    // The application's event loop hands every SDL event here (focus and quit are the
    // application's own business).
    static void HandleEvent(const SDL_Event& event);
    static void SetScreenSize(int width, int height);

    // The loop's input stage: applies queued events and starts a new frame of answers.
    static void BeginFrame();
    static void Reset();

private:
    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, Key } kind;
        int id = 0;
        Vector2 position;
        KeyCode key = KeyCode::None;
        bool down = false;
    };
    static void Apply(const Event& event);
    static void KeyChanged(KeyCode key, bool down);
    static void SetButton(std::string_view name, bool pressed);
    static void ApplyGamepad(const std::vector<GamepadMapper::Change>& changes);
    static bool KeyHolds(std::string_view button);

    static std::vector<Pointer> pointers;
    static std::vector<Event> queue;
};

} // namespace dh
