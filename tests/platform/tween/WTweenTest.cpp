/*
 * Steps a headless runner in frames of 0.1 seconds and checks what tweens have written and which
 * callbacks have fired by then. Tweens read and write through lambdas, mostly on the fixture's
 * value, and live in a global registry that WTween counts, completes and kills by id or target.
 * Because that registry and the time scale are shared, the runtime is reset around each fixture
 * test. Expected values follow from frames times 0.1, the delay and the ease.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/tween/WTween.h"

namespace dh {
namespace {

class WTweenTest : public ::testing::Test {
protected:
    void SetUp() override { HeadlessRunner::ResetRuntime(); }
    // Runs while the fixture's members still exist, which matters because the tween callbacks
    // capture this and write to value.
    void TearDown() override { HeadlessRunner::ResetRuntime(); }
    Tween FloatTween(float end, float duration)
    {
        // No start value is passed: the getter supplies it, so a tween queued behind another can
        // pick up where that one ended.
        return WTween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    HeadlessRunner runner{0.1f};
    float value = 0.0f;
    std::vector<std::string> events;
};

TEST(EaseTest, CurvesMeetTheirEndsAndBackOvershoots)
{
    // Walks the enum by number, so an ease added between Linear and InOutBack is covered without
    // touching the test.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBack); ++e) {
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f) << e;
    }
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, and in-quart is 0.5 to the fourth power,
    // 0.0625.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InQuart, 0.5f), 0.0625f);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
    float elasticPeak = 0.0f;
    // The peak is searched for in steps of 0.01, so the check does not depend on where the curve
    // overshoots.
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) elasticPeak = std::max(elasticPeak, Easing::Evaluate(Ease::OutElastic, t));
    EXPECT_GT(elasticPeak, 1.2f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear().Evaluate(0.25f), 0.25f);
}

TEST_F(WTweenTest, DefaultEaseDelayCallbacksAndCompletion)
{
    FloatTween(10.0f, 1.0f).SetDelay(0.5f).OnStart([this] { events.push_back("start"); }).OnComplete([this] {
        events.push_back("complete");
    });
    // Five frames use up the 0.5 second delay exactly: the start callback has fired but the value
    // has not moved yet.
    runner.Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_NEAR(value, 0.0f, 1e-4f);
    runner.Step(5);
    // Half a second into the one second tween, the default ease gives 0.75, and 0.75 * 10 = 7.5.
    EXPECT_NEAR(value, 7.5f, 1e-3f) << "out-quad at half way";
    runner.Step(5);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(WTween::ActiveCount(), 0);
}

TEST_F(WTweenTest, CompleteJumpsToTheEndAndFiresEndActions)
{
    Tween tween = FloatTween(4.0f, 10.0f).SetDelay(3.0f).SetId("counter").OnComplete([this] { events.push_back("done"); });
    runner.Step(2);
    // Only 0.2 of the 3 second delay has passed, so completing skips the rest of the delay too.
    // The return value counts the tweens matched; the second call finds none because the first one
    // ended it.
    EXPECT_EQ(WTween::Complete("counter"), 1);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(WTween::Complete("counter"), 0);

    Tween endless = FloatTween(1.0f, 1.0f).SetLoops(-1);
    endless.Complete();
    EXPECT_TRUE(endless.IsActive()) << "an endless loop has no end to jump to";
}

TEST_F(WTweenTest, YoyoLoopsGoThereAndBack)
{
    FloatTween(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        runner.Step(5);
        seen.push_back(value);
    }
    // Three yoyo loops of one second run 0 to 1, back to 0 and up to 1 again. Sampling each half
    // second catches the middle and end of each leg, and an odd loop count finishes at the end
    // value.
    const std::vector<float> expected{0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
    EXPECT_EQ(WTween::ActiveCount(), 0);
}

TEST_F(WTweenTest, SequenceTimelineWithJoinInsertIntervalAndCallbacks)
{
    float other = 0.0f;
    Sequence sequence = WTween::MakeSequence();
    // Timeline in seconds: the first tween takes 0 to 1 with the joined one beside it from 0 to
    // 0.5, the interval holds 1 to 1.5, and the last tween takes 1.5 to 2.5. InsertCallback takes
    // an absolute time, so it lands inside the last tween and does not lengthen the sequence.
    sequence.AppendCallback([this] { events.push_back("begin@" + std::to_string(Time::frameCount)); })
        .Append(FloatTween(1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(WTween::To([&] { return other; }, [&](float v) { other = v; }, 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(FloatTween(3.0f, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(2.0f, [this] { events.push_back("mid@" + std::to_string(Time::frameCount)); })
        .AppendCallback([this] { events.push_back("end@" + std::to_string(Time::frameCount)); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    runner.Step(5);  // t = 0.5
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_NEAR(other, 2.0f, 1e-4f) << "joined: ran alongside the first";
    runner.Step(10);  // t = 1.5: the interval held everything
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    runner.Step(5);  // t = 2.0: the third tween starts from where the first left off
    // Half way from 1 to 3. Had the start been read when the sequence was built, it would have
    // been 0 and the value here 1.5.
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    runner.Step(5);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    // At 0.1 seconds a frame, 2.0 and 2.5 seconds fall on frames 20 and 25; the opening callback
    // waits for the first frame.
    EXPECT_EQ(events, (std::vector<std::string>{"begin@1", "mid@20", "end@25"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(WTweenTest, KillByTargetAndDestroyedTargetsTakeTheirTweens)
{
    GameObject& box = GameObject::Create("Box");
    GameObject& other = GameObject::Create("Other");
    Tween scale = WTween::Scale(box.transform(), 2.0f, 1.0f);
    // The sequence is given the object as its own target, besides the target of the move inside
    // it.
    Tween seq = WTween::MakeSequence().Append(WTween::Move(other.transform(), {5, 0, 0}, 1.0f)).SetTarget(other);
    EXPECT_TRUE(WTween::IsTweening(box.transform()));
    EXPECT_TRUE(WTween::IsTweening(other));
    EXPECT_EQ(WTween::Kill(box.transform()), 1);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(WTween::IsTweening(box.transform()));

    GameObject::Destroy(&other);
    // The tweens are checked after a frame has run, not straight after Destroy.
    runner.Step(1);
    EXPECT_FALSE(seq.IsActive()) << "destroying the target killed the sequence and its child";
    EXPECT_EQ(WTween::ActiveCount(), 0);
}

TEST_F(WTweenTest, RealTimeRunsWhilePausedAndKillAllLogs)
{
    Time::timeScale = 0.0f;
    float scaled = 0.0f;
    // SetUpdate(true) puts this tween on unscaled time, so six frames finish it while the one
    // below stays at 0 under a time scale of 0.
    FloatTween(1.0f, 0.5f).SetUpdate(true);
    WTween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    runner.Step(6);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);

    LogCapture log;
    // The real-time tween has already finished, which leaves one to kill.
    EXPECT_EQ(WTween::KillAll(), 1);
    EXPECT_EQ(log.Lines().back(), "Killed all tweens :( ");
}

TEST_F(WTweenTest, RelativePunchAndSelfKillInCallback)
{
    value = 2.0f;
    // Relative makes the end an offset from the start: 2 + 3 = 5.
    FloatTween(3.0f, 0.5f).SetRelative().SetEase(Ease::Linear);
    runner.Step(6);
    EXPECT_FLOAT_EQ(value, 5.0f);

    GameObject& icon = GameObject::Create("Icon");
    WTween::PunchRotation(icon.transform(), 30.0f, 1.0f, 2);
    runner.Step(3);
    EXPECT_GT(icon.transform().localRotation, 5.0f);
    // Thirteen frames in total pass the one second duration, so the rotation must be exactly back
    // at rest.
    runner.Step(10);
    EXPECT_FLOAT_EQ(icon.transform().localRotation, 0.0f) << "a punch comes back to rest";

    // Declared before it is assigned so the callback can capture the handle by reference and kill
    // the tween from inside its own update.
    Tween self;
    self = FloatTween(1.0f, 1.0f).OnUpdate([&] { self.Kill(); });
    runner.Step(3);
    EXPECT_FALSE(self.IsActive());
}

// A handle outlives what it named, through a kill or a reset of everything: it must not
// reach the tween that takes the slot next.
TEST_F(WTweenTest, AnOldHandleNeverNamesALaterTween)
{
    Tween killed = FloatTween(1.0f, 1.0f);
    killed.Kill();
    Tween fromBeforeReset = FloatTween(1.0f, 1.0f);
    WTween::Reset();
    // New tweens after the reset may reuse the slots the two old handles referred to, so a handle
    // has to be told apart by more than its slot.
    Tween later = FloatTween(2.0f, 1.0f);
    Tween another = FloatTween(3.0f, 1.0f);
    EXPECT_TRUE(later.IsActive());
    EXPECT_TRUE(another.IsActive());
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(fromBeforeReset.IsActive());
    fromBeforeReset.Kill();
    EXPECT_TRUE(later.IsActive() && another.IsActive()) << "killing through an old handle touched a new tween";
}

} // namespace
} // namespace dh
