/*
 * Checks small decorative components: a pulsing glow, a sweeping shine, a button that shrinks when
 * held, and a few helpers. Most of them begin work on activation, so the tests build the object
 * inactive, set its fields and only then switch it on. Time then moves in 0.05 s frames, and the
 * tests compare alpha, position, scale or text at moments chosen to fall inside one phase of the
 * effect. Running tweens are looked up through WTween to confirm that stopping really removes
 * them.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random/Random.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "presentation/AlphaPulse.h"
#include "presentation/ButtonTween.h"
#include "presentation/CoinTextImposter.h"
#include "presentation/LevitateOnY.h"
#include "presentation/Shine.h"
#include "presentation/SpriteCollection.h"

namespace dh::test {
namespace {

class DecorationTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // This must follow the base set-up, and it makes StepSeconds(0.2f) run four frames.
        runner.frameTime = 0.05f;
    }
    // Returns the pulse still inactive, so that the caller decides when its delay begins.
    PulsingAlpha& Pulse(bool loop)
    {
        GameObject& object = Element("Glow", {960, 540}, {200, 200});
        object.SetActive(false);
        auto& pulse = object.AddComponent<PulsingAlpha>();
        pulse.duration = 0.5f;
        pulse.delay = 0.25f;
        pulse.alphaStart = 0.2f;
        pulse.alphaEnd = 1.0f;
        pulse.timeAtTheEnd = 0.5f;
        pulse.loop = loop;
        // Counts the passes as they start, including the single pass of a pulse that does not
        // loop.
        pulse.onLoopStart.AddListener([this] { ++passes; });
        return pulse;
    }
    float Alpha(const Component& c) const { return c.GetComponent<UIImage>()->color.a; }
    int passes = 0;
};

TEST_F(DecorationTest, AOneShotPulseFadesUpAndDownOnceAndRestsAtItsStartAlpha)
{
    PulsingAlpha& pulse = Pulse(false);
    pulse.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(Alpha(pulse), 0.0f) << "hidden when it wakes";
    runner.StepSeconds(0.2f);
    EXPECT_EQ(passes, 0) << "waits its delay";
    // After the 0.25 s delay and a 0.5 s fade the top is reached by 0.75 s, so one second falls
    // within the hold.
    runner.StepSeconds(0.8f);
    EXPECT_NEAR(Alpha(pulse), 1.0f, 1e-4f) << "holding at the top";
    runner.StepSeconds(1.2f);
    EXPECT_NEAR(Alpha(pulse), 0.2f, 1e-4f);
    // Two idle seconds are long enough to expose an unwanted second pass.
    runner.StepSeconds(2.0f);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(pulse.IsAnimating());
    EXPECT_NEAR(Alpha(pulse), 0.2f, 1e-4f);
}

TEST_F(DecorationTest, DisablingALoopingPulseStopsItAndEnablingRestartsFromTheDelay)
{
    PulsingAlpha& pulse = Pulse(true);
    pulse.gameObject().SetActive(true);
    runner.StepSeconds(2.6f);
    EXPECT_EQ(passes, 2);
    pulse.gameObject().SetActive(false);
    EXPECT_FALSE(pulse.IsAnimating());
    EXPECT_FALSE(WTween::IsTweening(*pulse.GetComponent<UIImage>()));
    // Disabling leaves the alpha wherever the fade had got to, so the value is read here and not
    // assumed.
    const float frozen = Alpha(pulse);
    runner.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Alpha(pulse), frozen);

    pulse.gameObject().SetActive(true);
    // The 0.2 s here are shorter than the 0.25 s delay, and the next 0.1 s cross it.
    runner.StepSeconds(0.2f);
    EXPECT_EQ(passes, 2) << "the initial delay again";
    runner.StepSeconds(0.1f);
    EXPECT_EQ(passes, 3);
}

TEST_F(DecorationTest, ShineSweepsFromLeftOfItsParentToPastItsRightEdge)
{
    GameObject& button = Element("Button", {960, 540}, {400, 160});
    GameObject& strip = Element("Shine", {960, 540}, {80, 150}, &button);
    // Anchoring to the parent's left edge makes x 0 that edge, which both expected positions rely
    // on.
    strip.rectTransform()->anchorMin = strip.rectTransform()->anchorMax = {0.0f, 0.5f};
    strip.SetActive(false);
    auto& shine = strip.AddComponent<Shine>();
    shine.duration = 0.5f;
    shine.goBeyond = 40.0f;
    shine.loop = false;
    strip.SetActive(true);
    // The component sets this pivot itself on activation, so x measures the strip's left side.
    EXPECT_EQ(strip.rectTransform()->pivot, (Vector2{0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(strip.rectTransform()->anchoredPosition.x, -80.0f) << "starts one width left of the parent";
    runner.StepSeconds(0.6f);
    // The sweep ends at the parent's width plus goBeyond: 400 + 40.
    EXPECT_NEAR(strip.rectTransform()->anchoredPosition.x, 440.0f, 1e-3f);
}

TEST_F(DecorationTest, ButtonTweenShrinksWhileHeldAndSpringsBack)
{
    Button& button = ButtonAt("Play", {960, 540}, {300, 160});
    auto& tween = button.gameObject().AddComponent<ButtonTween>();
    tween.scaleTarget = 0.8f;
    EXPECT_FLOAT_EQ(button.pressedColor.r, 0.537f);
    Transform& t = button.transform();
    Down(0, {960, 540});
    runner.StepSeconds(1.0f);
    EXPECT_NEAR(t.localScale.x, 0.8f, 1e-3f);
    Input::InjectPointerUp(0, {960, 540});
    runner.Step();
    // One frame after the release the scale must still be near 0.8, which rules out a jump
    // straight back to full size.
    EXPECT_LT(t.localScale.x, 0.95f) << "snapped to the pressed size, then easing back";
    runner.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(t.localScale.x, 1.0f);

    tween.SpawnInputExtender();
    GameObject* extender = button.gameObject().Find("InputExtenderkkkkk");
    ASSERT_NE(extender, nullptr);
    // The button reaches 150 pixels from its centre, so this touch lands 20 pixels past its right
    // edge. The first "Play " came from the press above.
    Input::InjectPointerDown(1, {960 + 150 + 20, 540});
    Input::InjectPointerUp(1, {960 + 150 + 20, 540});
    runner.Step();
    EXPECT_EQ(clicks, "Play Play ") << "the extender takes touches just outside the button";
}

TEST_F(DecorationTest, SmallHelpersKeepTheirContracts)
{
    Random::InitState(7);
    auto& collection = GameObject::Create("Backgrounds").AddComponent<SpriteCollection>();
    collection.sprites = {"a", "b", "c"};
    std::set<std::string> picked;
    for (int i = 0; i < 200; ++i) picked.insert(collection.GetRandomSprite());
    // The expected set leaves out the last sprite: 200 draws must give both of the others and
    // never "c".
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b"}));

    auto& levitate = GameObject::Create("Barrel").AddComponent<LevitateOnY>();
    levitate.StartMoving();
    // The tween's number lies from 10000 up to but not including 50000, and it stays readable
    // after the stop so the last check can use it.
    EXPECT_GE(levitate.TweenId(), 10000);
    EXPECT_LT(levitate.TweenId(), 50000);
    EXPECT_TRUE(WTween::IsTweening(levitate.TweenId()));
    levitate.StopMoving();
    EXPECT_FALSE(WTween::IsTweening(levitate.TweenId()));

    GameObject& counter = Element("Coins", {1700, 1000}, {200, 80});
    auto& counterText = counter.AddComponent<Text>();
    counterText.text = "1 250";
    GameObject& copy = Element("CoinsAbove", {0, 0}, {200, 80});
    copy.SetActive(false);
    copy.AddComponent<Text>();
    auto& imposter = copy.AddComponent<CoinTextImposter>();
    imposter.target = &counter.transform();
    imposter.targetText = &counterText;
    // Activation copies the text and position at once, before any frame runs, so both targets have
    // to be set first.
    copy.SetActive(true);
    EXPECT_EQ(copy.GetComponent<Text>()->text, "1 250");
    EXPECT_NEAR(copy.transform().position().x, 1700.0f, 1e-3f);
    counterText.text = "1 300";
    // Later changes to the counter are picked up by the next frame.
    runner.Step();
    EXPECT_EQ(copy.GetComponent<Text>()->text, "1 300");
}

} // namespace
} // namespace dh::test
