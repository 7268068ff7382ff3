/*
 * Checks keyframe clips and page snapping by stepping frames of known length and comparing
 * positions with values worked out by hand. The animation test sets a long frame time so that each
 * step lands on an easy fraction of a clip. The snapping test sends pointer events through the
 * fixture, which run the scroll view and then the snap, and reads the page from the snap, its
 * listener and the content's offset.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/KeyframeAnimation.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/UiFixture.h"

namespace dh::test {
namespace {

using MotionTest = UiFixture;

TEST_F(MotionTest, KeyframeAnimationPlaysItsDefaultClipOnActivationAndLoopsOrEnds)
{
    GameObject& hand = Element("Hand", {960, 540}, {100, 100});
    // The object stays inactive until its clips are filled in, because activation is what starts
    // the first clip.
    hand.SetActive(false);
    auto& group = hand.AddComponent<CanvasGroup>();
    auto& animation = hand.AddComponent<KeyframeAnimation>();
    KeyframeAnimation::Clip tapClip{"tap", false, {{0.0f, {0, 0}}, {1.0f, {100, 0}}}, {}, {{0.0f, 0.0f}, {0.5f, 90.0f}}, {{0.0f, 0.0f}, {1.0f, 1.0f}}};
    KeyframeAnimation::Clip bobClip{"bob", true, {{0.0f, {0, 0}}, {1.0f, {0, 50}}}, {}, {}, {}};
    animation.clips = {tapClip, bobClip};
    runner.frameTime = 0.25f;

    hand.SetActive(true);
    EXPECT_TRUE(animation.IsPlaying());
    // Two frames of 0.25 s reach 0.5 s, halfway through the one-second move and fade, while the
    // rotation track has just met its last key.
    runner.Step(2);
    EXPECT_NEAR(hand.rectTransform()->anchoredPosition.x, 50.0f, 1e-3f);
    EXPECT_NEAR(hand.transform().localRotation, 90.0f, 1e-3f) << "a track shorter than the clip holds its last key";
    EXPECT_NEAR(group.alpha, 0.5f, 1e-3f);
    runner.Step(3);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(hand.rectTransform()->anchoredPosition.x, 100.0f);

    ASSERT_TRUE(animation.Play("bob"));
    runner.Step(5);
    EXPECT_TRUE(animation.IsPlaying());
    // Five frames make 1.25 s, which a looping one-second clip wraps to 0.25 s, a quarter of the
    // way to 50.
    EXPECT_NEAR(hand.rectTransform()->anchoredPosition.y, 12.5f, 1e-3f) << "wrapped round";
    EXPECT_FALSE(animation.Play("missing"));
}

TEST_F(MotionTest, ScrollSnapSettlesOnTheNearestPageOrTheNextWhenFlicked)
{
    GameObject& view = Element("Pages", {960, 540}, {600, 300});
    auto& scroll = view.AddComponent<ScrollRect>();
    auto& snap = view.AddComponent<ScrollSnap>();
    GameObject& content = Element("Content", {960, 540}, {0, 300}, &view);
    RectTransform& rt = *content.rectTransform();
    rt.anchorMin = rt.anchorMax = {0.0f, 0.5f};
    rt.pivot = {0.0f, 0.5f};
    rt.anchoredPosition = {};
    content.AddComponent<HorizontalLayoutGroup>();
    content.AddComponent<ContentSizeFitter>();
    for (int i = 0; i < 4; ++i) Element("Page", {0, 0}, {600, 300}, &content);
    scroll.content = &rt;
    int heard = -1;
    snap.onPageChanged.AddListener([&heard](int page) { heard = page; });
    // One frame lets the layout place the four pages before a drag depends on their positions.
    runner.Step();

    // A slow drag a little past half a page settles on the next one.
    Down(0, {1000, 540});
    for (int x = 1000; x >= 640; x -= 10) MoveTo(0, {static_cast<float>(x), 540});
    // Holding still for 20 frames takes the speed out of the drag, so the release is judged by
    // distance: 360 pixels is more than half of a 600 pixel page.
    runner.Step(20);
    Up(0, {640, 540});
    runner.StepSeconds(0.5f);
    EXPECT_EQ(snap.CurrentPage(), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_NEAR(rt.anchoredPosition.x, -600.0f, 0.5f);

    // A short quick flick moves one page on.
    Down(0, {1000, 540});
    MoveTo(0, {960, 540});
    MoveTo(0, {900, 540});
    // The pointer travels only 120 pixels, well short of half a page, so speed alone must turn the
    // page.
    Up(0, {880, 540});
    runner.StepSeconds(0.5f);
    EXPECT_EQ(snap.CurrentPage(), 2);
    EXPECT_NEAR(rt.anchoredPosition.x, -1200.0f, 0.5f);

    snap.GoToPage(9, false);
    // Page 9 does not exist, so the request is held to the last index, 3, at 3 * 600 pixels left.
    EXPECT_EQ(snap.CurrentPage(), 3);
    EXPECT_NEAR(rt.anchoredPosition.x, -1800.0f, 0.5f);
}

} // namespace
} // namespace dh::test
