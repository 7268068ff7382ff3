/*
 * Checks the fades and slides that show and hide interface elements, above all when the element is
 * switched on or off relative to the motion and its callback. Each call registers a tween at once,
 * even during its delay or on an inactive object, and the frames that follow play it. Callbacks
 * append to one shared string, so a test sees whether they ran and what state the element was in
 * at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/time/Time.h"
#include "platform/tween/WTween.h"
#include "platform/ui/UiFixture.h"
#include "presentation/UIAnimation.h"

namespace dh::test {
namespace {

class UIAnimationTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        fader = Element("Fader", {960, 540}, {1920, 1080}).GetComponent<UIImage>();
        window = Element("Window", {960, 540}, {1200, 800}).rectTransform();
        // Frames of 0.05 s let the tests stop just before and just after a delay runs out.
        runner.frameTime = 0.05f;
    }
    bool Active(const Component& c) const { return c.gameObject().activeSelf(); }
    bool Active(const RectTransform& t) const { return t.gameObject().activeSelf(); }
    UIImage* fader = nullptr;
    RectTransform* window = nullptr;
    std::string events;
};

TEST_F(UIAnimationTest, FadeInSetsTheStartColourAtOnceActivatesWhenItStartsAndEndsAtTheAlpha)
{
    fader->gameObject().SetActive(false);
    // The fade waits 0.3 s and then runs from alpha 0 to 0.65. The checks fall at 0.2 s, still
    // hidden, at 0.35 s, shown but unfinished, and at 0.6 s, done.
    UIAnimation::FadeInImage(*fader, {0.1f, 0.2f, 0.3f, 0.9f}, 0.3f, 0.65f, [this] { events += "end "; }, 0.0f);
    EXPECT_FLOAT_EQ(fader->color.b, 0.3f);
    EXPECT_FLOAT_EQ(fader->color.a, 0.0f) << "the colour's own alpha is not used";
    EXPECT_TRUE(WTween::IsTweening(*fader));
    runner.StepSeconds(0.2f);
    EXPECT_FALSE(Active(*fader)) << "still waiting for its delay";
    runner.StepSeconds(0.15f);
    EXPECT_TRUE(Active(*fader));
    EXPECT_EQ(events, "");
    runner.StepSeconds(0.25f);
    EXPECT_EQ(events, "end ");
    EXPECT_FLOAT_EQ(fader->color.a, 0.65f);
    EXPECT_FALSE(WTween::IsTweening(*fader));
}

TEST_F(UIAnimationTest, FadeOutDeactivatesBeforeItsCallbackRuns)
{
    fader->color = {0, 0, 0, 0.65f};
    UIAnimation::FadeOutImage(*fader, Color::Black(), 0.0f, [this] { events += Active(*fader) ? "active " : "inactive "; });
    runner.StepSeconds(0.1f);
    EXPECT_TRUE(Active(*fader));
    EXPECT_GT(fader->color.a, 0.0f);
    runner.StepSeconds(0.15f);
    // The callback already finds the image inactive, so it must not count on the image still being
    // shown.
    EXPECT_EQ(events, "inactive ");
    EXPECT_FLOAT_EQ(fader->color.a, 0.0f);
}

TEST_F(UIAnimationTest, SlideInActivatesWhenItStartsPlayingAndOvershootsOnTheWay)
{
    window->gameObject().SetActive(false);
    window->anchoredPosition = {0.0f, 900.0f};
    UIAnimation::MoveInRectTransform(*window, {0.0f, 0.0f}, 0.2f, [this] { events += "in "; });
    EXPECT_TRUE(WTween::IsTweening(*window));
    // The same slide can be found by its rect or by the instance ID of its object.
    EXPECT_TRUE(WTween::IsTweening(window->gameObject().GetInstanceID()));
    runner.StepSeconds(0.15f);
    EXPECT_FALSE(Active(*window));
    float lowest = 900.0f;
    for (int i = 0; i < 9; ++i) {
        runner.Step();
        lowest = std::min(lowest, window->anchoredPosition.y);
        // This first step brings the time from 0.15 s to the 0.2 s delay, the moment the window
        // must appear.
        if (i == 0) {
            EXPECT_TRUE(Active(*window));
        }
    }
    // The window comes down from 900 to 0, so a negative y can only be overshoot.
    EXPECT_LT(lowest, 0.0f) << "back ease overshoots the rest position";
    runner.StepSeconds(0.1f);
    EXPECT_EQ(events, "in ");
    EXPECT_FLOAT_EQ(window->anchoredPosition.y, 0.0f);
}

TEST_F(UIAnimationTest, SlideOutRunsItsCallbackBeforeDeactivatingAndRunsWhilePaused)
{
    // With game time stopped, the slide can advance only on unscaled time.
    Time::timeScale = 0.0f;
    UIAnimation::MoveOutRectTransform({0.0f, 900.0f}, *window, 0.0f, [this] { events += Active(*window) ? "active " : "inactive "; });
    runner.StepSeconds(0.2f);
    EXPECT_LT(window->anchoredPosition.y, 0.0f) << "back ease pulls back first";
    runner.StepSeconds(0.25f);
    // Here the callback runs while the window is still active, the reverse of the order in a fade
    // out.
    EXPECT_EQ(events, "active ");
    EXPECT_FALSE(Active(*window));
    EXPECT_FLOAT_EQ(window->anchoredPosition.y, 900.0f);
    // The time scale is static and outlives this test's objects, so the test puts it back itself.
    Time::timeScale = 1.0f;
}

TEST_F(UIAnimationTest, KillingByTargetStopsARunningSlide)
{
    UIAnimation::MoveOutRectTransform({0.0f, 900.0f}, *window, 0.0f, [this] { events += "out "; });
    runner.StepSeconds(0.1f);
    // Kill returns how many tweens it stopped. A killed slide neither calls back nor deactivates
    // its window.
    EXPECT_EQ(WTween::Kill(*window), 1);
    runner.StepSeconds(0.5f);
    EXPECT_EQ(events, "");
    EXPECT_TRUE(Active(*window));
}

} // namespace
} // namespace dh::test
