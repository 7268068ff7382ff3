#pragma once
#include <map>
#include <string>
#include <vector>

namespace dh {

// Turns game-controller buttons and sticks into the named drive buttons the keyboard and
// the screen press too: right trigger or A gas, B turbo, left stick or shoulders lean,
// Start pause, Back the back key. Several pads may be plugged in; a control is held while
// any pad holds it. Free of SDL, so it tests headless.
class GamepadMapper {
public:
    enum class Button { A, B, Back, Start, LeftShoulder, RightShoulder, Count };
    enum class Axis { LeftX, TriggerRight, Count };

    // What changed: a drive control held or let go, or a one-off press ("pause", "back").
    struct Change {
        std::string control;
        bool held = false;
    };

    std::vector<Change> SetButton(int pad, Button button, bool down);
    // value -1..1 (triggers 0..1).
    std::vector<Change> SetAxis(int pad, Axis axis, float value);
    // A pad unplugged lets go of everything it held.
    std::vector<Change> Remove(int pad);
    bool Held(const std::string& control) const;
    void Clear() { pads.clear(); }

private:
    struct Pad {
        bool buttons[static_cast<int>(Button::Count)] = {};
        float axes[static_cast<int>(Axis::Count)] = {};
    };
    static bool Holds(const Pad& pad, const std::string& control);
    std::vector<Change> Diff(const std::map<std::string, bool>& before) const;
    std::map<std::string, bool> Snapshot() const;

    std::map<int, Pad> pads;
};

} // namespace dh
