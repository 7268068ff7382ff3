/*
 * Drives the UI demo through simulated taps: it opens a window, taps a button while the window is
 * still sliding, then closes it once it has settled. Between taps the headless runner moves time
 * forward, and the test reads the window's active flag, position and backdrop.
 */
#include <gtest/gtest.h>

#include "demo/UiDemo.h"
#include "platform/input/Input.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIImage.h"

namespace dh {
namespace {

TEST(UiDemoTest, TheWindowOpensOverTheDimmedMenuIgnoresTapsWhileMovingAndCloses)
{
    HeadlessRunner::ResetRuntime();
    EventSystem::Reset();
    // At 0.05 s a step, the two steps after the opening tap cover 0.1 s, which leaves the window
    // in mid slide.
    HeadlessRunner runner(0.05f);
    BuildUiDemo(SceneManager::ActiveScene());
    runner.Step();
    GameObject* canvas = SceneManager::ActiveScene().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    UiDemo& demo = *canvas->GetComponent<UiDemo>();
    GameObject& window = demo.window->gameObject();
    EXPECT_FALSE(window.activeSelf());

    ASSERT_TRUE(Input::Tap("OpenButton"));
    runner.Step(2);
    EXPECT_TRUE(window.activeSelf());
    EXPECT_TRUE(demo.Moving());
    // Tap returns true here although the window ignores the press, so its result does not prove
    // that the button acted.
    EXPECT_TRUE(Input::Tap("LaterButton"));
    runner.StepSeconds(0.6f);
    EXPECT_TRUE(window.activeSelf()) << "the tap during the slide was ignored";
    EXPECT_FLOAT_EQ(demo.window->anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(demo.backdrop->color.a, UiDemo::BackdropAlpha);

    ASSERT_TRUE(Input::Tap("Window/LaterButton"));
    runner.StepSeconds(0.8f);
    EXPECT_FALSE(window.activeSelf());
    EXPECT_FALSE(demo.backdrop->gameObject().activeSelf());
    HeadlessRunner::ResetRuntime();
}

} // namespace
} // namespace dh
