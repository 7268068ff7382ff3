/*
 * Stores the button and axis state of each pad and reports how the named controls change as a
 * result. A setter takes a Snapshot, alters the stored state and lets Diff compare the two. A
 * control held by two inputs or two pads therefore gives a change only when the first is pressed
 * and when the last is let go.
 */
#include "platform/input/GamepadMapper.h"

namespace dh {

namespace {

const char* const kControls[] = {"gas", "turbo", "left", "right"};
// Past this the stick or trigger counts as pressed; below it a resting pad drifts.
constexpr float kDeadZone = 0.5f;

} // namespace

bool GamepadMapper::Holds(const Pad& pad, const std::string& control)
{
    auto button = [&pad](Button b) { return pad.buttons[static_cast<int>(b)]; };
    auto axis = [&pad](Axis a) { return pad.axes[static_cast<int>(a)]; };
    if (control == "gas") return button(Button::A) || axis(Axis::TriggerRight) > kDeadZone;
    if (control == "turbo") return button(Button::B);
    // The comparison is strict: a stick at -0.6 holds left, one at exactly -0.5 does not.
    if (control == "left") return button(Button::LeftShoulder) || axis(Axis::LeftX) < -kDeadZone;
    if (control == "right") return button(Button::RightShoulder) || axis(Axis::LeftX) > kDeadZone;
    return false;
}

bool GamepadMapper::Held(const std::string& control) const
{
    for (const auto& [id, pad] : pads) {
        if (Holds(pad, control)) return true;
    }
    return false;
}

std::map<std::string, bool> GamepadMapper::Snapshot() const
{
    std::map<std::string, bool> held;
    for (const char* control : kControls) held[control] = Held(control);
    return held;
}

std::vector<GamepadMapper::Change> GamepadMapper::Diff(const std::map<std::string, bool>& before) const
{
    std::vector<Change> changes;
    for (const auto& [control, was] : before) {
        const bool now = Held(control);
        if (now != was) changes.push_back({control, now});
    }
    return changes;
}

std::vector<GamepadMapper::Change> GamepadMapper::SetButton(int pad, Button button, bool down)
{
    const auto before = Snapshot();
    // Indexing the map adds a pad at rest the first time its id is seen.
    bool& state = pads[pad].buttons[static_cast<int>(button)];
    // Start and Back are not among the controls in a Snapshot, so their press is detected here. A
    // repeated down or a release reports nothing for them.
    const bool pressedNow = down && !state;
    state = down;
    std::vector<Change> changes = Diff(before);
    if (pressedNow && button == Button::Start) changes.push_back({"pause", true});
    if (pressedNow && button == Button::Back) changes.push_back({"back", true});
    return changes;
}

std::vector<GamepadMapper::Change> GamepadMapper::SetAxis(int pad, Axis axis, float value)
{
    const auto before = Snapshot();
    pads[pad].axes[static_cast<int>(axis)] = value;
    return Diff(before);
}

std::vector<GamepadMapper::Change> GamepadMapper::Remove(int pad)
{
    const auto before = Snapshot();
    // Diff still sees the other pads, so a control one of them holds is not reported as let go.
    pads.erase(pad);
    return Diff(before);
}

} // namespace dh
