/*
 * Checks how AnimationState plays, queues and blends animations on numbered tracks, using the
 * small leg skeleton. The fixture writes callbacks into a log stamped with its own clock, Run
 * moves that clock and the state forward together, and LegAngle poses the skeleton and reads the
 * leg back. The tests then compare callback order and times, or joint values worked out from the
 * keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonFixture.h"

namespace dh {
namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    // Declared first because skeleton and state are built from it, and members are initialised in
    // declaration order.
    std::shared_ptr<const SkeletonData> data = test::LegSkeleton();
    Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<std::string> log;
    float clock = 0.0f;

    void SetUp() override
    {
        ASSERT_NE(data, nullptr);
        state.onEvent = [this](TrackEntry&, const SkeletonEvent& e) { Note(e.name); };
        state.onStart = [this](TrackEntry& e) { Note("start " + e.AnimationName()); };
        state.onComplete = [this](TrackEntry& e) { Note("complete " + e.AnimationName()); };
        state.onEnd = [this](TrackEntry& e) { Note("end " + e.AnimationName()); };
    }
    // Stamps the line with the clock in hundredths, rounded, so a clock of about 0.3 gives "@30"
    // even when the float sum falls slightly short.
    void Note(const std::string& what) { log.push_back(what + " @" + std::to_string(static_cast<int>(clock * 100 + 0.5f))); }
    void Run(float seconds, float step = 0.1f)
    {
        // Adding 0.5 rounds the step count: a quotient of 5.9999 still gives 6 steps.
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) {
            // The clock moves before Update, so a callback carries the end time of the frame it
            // fires in: an event at 0.25 s is logged as @30.
            clock += step;
            state.Update(step);
        }
    }
    float LegAngle()
    {
        state.Apply(skeleton);
        return skeleton.Bones()[2].local.rotation;
    }
};

TEST_F(AnimationStateTest, LoopFiresEventsInTheFrameThatCrossesThem)
{
    state.SetAnimation(0, "step", true);
    Run(2.0f);
    // The start appears at @10 and not @0, because the first Update reports it rather than
    // SetAnimation.
    std::vector<std::string> expected = {"start step @10", "down @30", "up @80", "complete step @100",
                                         "down @130", "up @180", "complete step @200"};
    EXPECT_EQ(log, expected);
}

TEST_F(AnimationStateTest, TimeScalesMultiplyOnStateAndEntry)
{
    state.timeScale = 2.0f;
    state.SetAnimation(0, "step", true)->timeScale = 0.25f;
    Run(1.0f);
    // One second times 2 times 0.25 gives 0.5 s of track time, where the step has turned the leg
    // by 40.
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.5f, 1e-5f);
    EXPECT_NEAR(LegAngle(), -90.0f + 40.0f, 1e-3f);
}

TEST_F(AnimationStateTest, OneShotCompletesOnceAndHoldsItsLastPose)
{
    state.SetAnimation(0, "kick", false);
    Run(1.0f);
    // No "end" line is expected: the finished one-shot stays the current entry, so its last pose
    // still holds 0.6 s later.
    std::vector<std::string> expected = {"start kick @10", "complete kick @40"};
    EXPECT_EQ(log, expected);
    EXPECT_NEAR(LegAngle(), -10.0f, 1e-3f);
}

TEST_F(AnimationStateTest, QueuedAnimationWaitsForItsDelay)
{
    state.SetAnimation(0, "step", true);
    state.AddAnimation(0, "kick", false, 0.5f);
    Run(0.4f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "step");
    Run(0.2f);
    ASSERT_EQ(state.GetCurrent(0)->AnimationName(), "kick");
    // The kick took over in the 0.5 s frame, so at 0.6 s it is 0.1 s in.
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.1f, 1e-4f);
    EXPECT_NE(std::find(log.begin(), log.end(), "end step @50"), log.end());
}

TEST_F(AnimationStateTest, QueueWithoutDelayStartsWhenTheCurrentLoopEnds)
{
    state.SetAnimation(0, "step", true);
    Run(0.3f);
    state.AddAnimation(0, "kick", false, 0.0f);
    state.AddAnimation(0, "step", true, 0.0f);
    // The loop ends at 1.0 s and the kick at 1.4 s, so the checks at 0.9, 1.1 and 1.5 s each fall
    // between two switches.
    Run(0.6f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "step");
    Run(0.2f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "kick");
    Run(0.4f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "step");
}

TEST_F(AnimationStateTest, BlendMovesFromTheOldPoseToTheNew)
{
    state.SetAnimation(0, "kick", false);
    Run(0.4f);   // leg at -10
    state.SetAnimation(0, "step", true, 0.4f);
    Run(0.2f);   // step at 0.2 s: +16 on the leg; half-way through the blend
    EXPECT_NEAR(LegAngle(), -90.0f + (80.0f + 16.0f) / 2.0f, 1e-3f);
    // The hip is keyed only by the kick: it drifts back towards its set-up pose.
    EXPECT_NEAR(skeleton.Bones()[1].local.position.y, 1.1f, 1e-4f);
    Run(0.2f);
    EXPECT_NEAR(LegAngle(), -90.0f + 32.0f, 1e-3f);
    EXPECT_NEAR(skeleton.Bones()[1].local.position.y, 1.0f, 1e-4f);
}

TEST_F(AnimationStateTest, EmptyThenQueuedOneShotOnAnUpperTrack)
{
    state.SetAnimation(0, "step", true);
    Run(0.5f);
    state.SetEmptyAnimation(1, 0.0f);
    TrackEntry* attack = state.AddAnimation(1, "kick", false, 0.0f, 0.2f);
    ASSERT_NE(attack, nullptr);
    bool started = false;
    // Callbacks on an entry add to those on the state: the log still receives "complete kick"
    // although this entry has its own onComplete.
    attack->onStart = [&started](TrackEntry&) { started = true; };
    // Clearing every track from a completion callback is safe.
    attack->onComplete = [this](TrackEntry&) { state.ClearTracks(); };
    Run(0.1f);
    EXPECT_TRUE(started);
    // Half-way into its blend over the step below (leg at -58): kick at 0.1 s is -70.
    EXPECT_NEAR(LegAngle(), -64.0f, 1e-3f);
    // This ends at 0.9 s, the frame in which the kick started at 0.5 s completes. The clear
    // happens inside that callback, so "end kick" carries the same stamp.
    Run(0.3f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "complete kick @90"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "end kick @90"), log.end());
}

TEST_F(AnimationStateTest, UnknownAnimationIsLoggedAndIgnored)
{
    LogCapture capture;
    EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(capture.Contains("no animation named dance"));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

} // namespace
} // namespace dh
