/*
 * Feeds hand-made SDL events and script commands to Input and reads back pointers, keys and named
 * buttons. Finger and key events wait for the next frame, so those tests call runner.Step before
 * they look, while controller events and direct button calls change the named buttons at once.
 * Several sources can hold one button, which is up only when the last of them lets go. Input is
 * shared state, so both fixtures reset the runtime before and after a test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/cli/ScriptCommands.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/SceneManager.h"

namespace dh {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HeadlessRunner::ResetRuntime();
        // Round numbers make the pixel positions below easy to work out from SDL's 0 to 1 finger
        // coordinates.
        Input::SetScreenSize(1000, 500);
    }
    void TearDown() override { HeadlessRunner::ResetRuntime(); }
    // x and y are fractions of the screen with y growing downwards, as SDL reports touches.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Scancode code)
    {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        return e;
    }
    HeadlessRunner runner;
};

TEST_F(InputTest, SeveralFingersWithIdsPositionsAndFrameFlags)
{
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.9f));
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 88, 0.8f, 0.2f));
    EXPECT_TRUE(Input::Pointers().empty()) << "applied at the start of the next frame";
    runner.Step();
    ASSERT_EQ(Input::Pointers().size(), 2u);
    // Fingers get small ids in order of landing, whatever SDL calls them: 77 becomes 0 and 88
    // becomes 1.
    const Input::Pointer* gas = Input::GetPointer(1);
    ASSERT_NE(gas, nullptr);
    EXPECT_TRUE(gas->pressedThisFrame);
    // 0.8 of 1000 is 800. SDL's y of 0.2 is from the top, so from the bottom it is 0.8 of 500, or
    // 400.
    EXPECT_FLOAT_EQ(gas->position.x, 800.0f);
    EXPECT_FLOAT_EQ(gas->position.y, 400.0f) << "from the bottom edge";

    Input::HandleEvent(Finger(SDL_FINGERMOTION, 88, 0.9f, 0.2f));
    Input::HandleEvent(Finger(SDL_FINGERUP, 77, 0.1f, 0.9f));
    runner.Step();
    EXPECT_FALSE(Input::GetPointer(1)->pressedThisFrame);
    // The move from 0.8 to 0.9 of the width is 100 pixels, while downPosition stays where the
    // finger landed.
    EXPECT_FLOAT_EQ(Input::GetPointer(1)->delta.x, 100.0f);
    EXPECT_FLOAT_EQ(Input::GetPointer(1)->downPosition.x, 800.0f);
    // A lifted finger stays listed for one frame so that its release can be seen, and is gone
    // after the next step.
    EXPECT_TRUE(Input::GetPointer(0)->releasedThisFrame);
    runner.Step();
    EXPECT_EQ(Input::GetPointer(0), nullptr);

    // Finger 88 still holds id 1, so the newcomer takes the freed 0.
    Input::HandleEvent(Finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f));
    runner.Step();
    EXPECT_NE(Input::GetPointer(0), nullptr) << "a lifted finger's id is reused";
}

TEST_F(InputTest, KeysPressTheButtonsAFingerWouldAndEscapeIsBack)
{
    std::vector<std::string> seen;
    Input::AddButtonListener([&](std::string_view name, bool pressed) { seen.push_back(std::string(name) + (pressed ? "+" : "-")); });
    Input::HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
    // W and Up both stand for gas. The second key adds a hold without a new press, and lifting W
    // leaves Up holding, so the listener hears a single gas+.
    Input::HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_UP));
    Input::HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_W));
    // Android's back key arrives as this scancode and is read as Escape.
    Input::HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
    runner.Step();
    EXPECT_TRUE(Input::GetButton("gas")) << "Up still holds it";
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_EQ(seen, (std::vector<std::string>{"gas+"}));
    runner.Step();
    EXPECT_FALSE(Input::BackPressed()) << "down only in its first frame";
    // The key itself is still held; only the first-frame signal has ended.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

    // Direct presses reach the listener without a frame in between.
    Input::PressButton("turbo");
    Input::ReleaseButton("turbo");
    EXPECT_EQ(seen.back(), "turbo-");
}

TEST_F(InputTest, ScriptedBackKeyAndTapHook)
{
    Input::RegisterScriptCommands();
    ScriptCommands::Dispatch({0.0, "press", {"gas"}, 1});
    EXPECT_TRUE(Input::GetButton("gas"));
    ScriptCommands::Dispatch({0.0, "release", {"gas"}, 2});
    EXPECT_FALSE(Input::GetButton("gas"));
    // A scripted key has no release command, so Input lets go of it by itself: down for one step,
    // up in the next.
    ScriptCommands::Dispatch({0.0, "key", {"back"}, 3});
    runner.Step();
    EXPECT_TRUE(Input::BackPressed());
    runner.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "released the frame after";

    LogCapture log;
    // With no handler set, a tap fails and leaves a log line that names the path.
    EXPECT_FALSE(Input::Tap("Menu/Play"));
    EXPECT_TRUE(log.Contains("tap Menu/Play"));
    std::string tapped;
    Input::SetTapHandler([&](std::string_view path) {
        // Copied into a string, because the view may not outlive the call.
        tapped = path;
        return path == "Play";
    });
    EXPECT_TRUE(Input::Tap("Play"));
    // The handler's own answer is what Tap returns, and it is called even for a path it refuses.
    EXPECT_FALSE(Input::Tap("Nothing"));
    EXPECT_EQ(tapped, "Nothing");
}

} // namespace
} // namespace dh

namespace dh {
namespace {

// The pad number lets Input keep the holds of several controllers apart.
SDL_Event PadButton(Uint32 type, int pad, Uint8 button)
{
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = button;
    return e;
}

// Sticks run from -32768 to 32767, triggers from 0 to 32767.
SDL_Event PadAxis(int pad, Uint8 axis, Sint16 value)
{
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override { HeadlessRunner::ResetRuntime(); }
    void TearDown() override { HeadlessRunner::ResetRuntime(); }
    static void Send(const SDL_Event& e) { Input::HandleEvent(e); }
    HeadlessRunner runner;
};

TEST_F(GamepadTest, PadAndKeyboardHoldTheSameButtonsTogether)
{
    // No step is needed before the check: pad buttons act as soon as the event is handled.
    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_A));
    EXPECT_TRUE(Input::GetButton("gas"));
    SDL_Event w{};
    w.type = SDL_KEYDOWN;
    w.key.keysym.scancode = SDL_SCANCODE_W;
    Send(w);
    runner.Step(1);
    w.type = SDL_KEYUP;
    Send(w);
    runner.Step(1);
    EXPECT_TRUE(Input::GetButton("gas")) << "the pad still holds the gas";
    // The trigger is pressed before A is lifted, so the gas passes from one to the other with no
    // gap.
    Send(PadAxis(3, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
    Send(PadButton(SDL_CONTROLLERBUTTONUP, 3, SDL_CONTROLLER_BUTTON_A));
    EXPECT_TRUE(Input::GetButton("gas")) << "the trigger holds it too";
    // A trigger need not return to zero: 2000 of 32767, about 6 percent, already counts as let go.
    Send(PadAxis(3, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 2000));
    EXPECT_FALSE(Input::GetButton("gas"));

    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_B));
    EXPECT_TRUE(Input::GetButton("turbo"));
}

TEST_F(GamepadTest, StickAndShouldersLeanAndAnUnpluggedPadLetsGo)
{
    struct Case {
        Sint16 stick;
        bool left, right;
    };
    // About 79 percent of full travel leans, while 24 percent falls in the dead zone. Going
    // straight from one side to the next also checks that the old lean is dropped.
    for (const Case c : {Case{-26000, true, false}, Case{-8000, false, false}, Case{26000, false, true}, Case{0, false, false}}) {
        Send(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, c.stick));
        EXPECT_EQ(Input::GetButton("left"), c.left) << c.stick;
        EXPECT_EQ(Input::GetButton("right"), c.right) << c.stick;
    }
    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, 1, SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, 2, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
    EXPECT_TRUE(Input::GetButton("left"));
    EXPECT_TRUE(Input::GetButton("right"));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 1;
    // Removal must drop what pad 1 held, since no button-up event will come from it any more. Pad
    // 2 is left alone.
    Send(removed);
    EXPECT_FALSE(Input::GetButton("left"));
    EXPECT_TRUE(Input::GetButton("right")) << "the other pad still holds its lean";
}

TEST_F(GamepadTest, StartPausesAndBackIsTheBackKey)
{
    int pauses = 0;
    Input::AddButtonListener([&pauses](std::string_view name, bool pressed) {
        if (name == "pause" && pressed) ++pauses;
    });
    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_START));
    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_START));  // held: no second press
    Send(PadButton(SDL_CONTROLLERBUTTONUP, 0, SDL_CONTROLLER_BUTTON_START));
    EXPECT_EQ(pauses, 1);
    Send(PadButton(SDL_CONTROLLERBUTTONDOWN, 0, SDL_CONTROLLER_BUTTON_BACK));
    // Back goes through the key path, so it shows only after a frame, unlike the pause button
    // above.
    runner.Step(1);
    EXPECT_TRUE(Input::BackPressed());
}

} // namespace
} // namespace dh
