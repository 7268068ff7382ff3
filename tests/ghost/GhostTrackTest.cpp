// The ghost's samples: what a round trip through 16 bits and the saved blob gives back,
// and what a damaged blob gives (nothing, with a reason).
#include <gtest/gtest.h>

#include <cmath>

#include "ghost/GhostBlob.h"
#include "ghost/GhostRecorder.h"
#include "ghost/GhostTrack.h"
#include "platform/math/Mathf.h"

namespace dh {
namespace {

// The longest section: 1 200 m over ground from -19 m to 39 m.
const GhostBounds longest = GhostBounds::ForSection(0.0f, 1200.0f, -19.0f, 39.0f);

// A car crossing the longest section at about 11 m/s over hills, flipping once, its two
// wheels spinning with the speed.
GhostPose Driving(float t)
{
    GhostPose pose;
    const float x = 11.0f * t + 0.4f * std::sin(t);
    // Height swings between -15 and 35 m, inside the bounds. The flip turns at 240 degrees a
    // second for 1.5 s, which is one full 360 degree turn; outside it the body only rocks by up to
    // 8 degrees.
    pose.body = {{x, 10.0f + 25.0f * std::sin(x / 90.0f)}, t > 40.0f && t < 41.5f ? (t - 40.0f) * 240.0f : 8.0f * std::sin(t)};
    for (size_t w = 0; w < 2; ++w) {
        const float side = w == 0 ? -1.1f : 1.1f;
        // A wheel of radius 0.4 m rolling without slip: x / 0.4 is the turn in radians, then
        // changed to degrees. At x = 11 that is -27.5 rad, about -1575.6 degrees, which fmod
        // brings to about -135.6.
        pose.wheels[w] = {{x + side, pose.body.position.y - 0.5f}, std::fmod(-x / 0.4f * 57.29578f, 360.0f)};
    }
    return pose;
}

TEST(GhostTrackTest, SixteenBitsKeepEveryPositionWithinACentimetreOverTheLongestSection)
{
    GhostTrack track(longest, 2, 4000);
    float worstPosition = 0.0f, worstAngle = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const float t = static_cast<float>(i) * 0.0301f;
        // Every stretch of the section, from its start to its finish.
        GhostPose pose = Driving(t);
        // Moves the body to i * 0.3, so the loop covers 0 to 1199.7 m evenly. All parts take the
        // same shift to keep the car whole, which puts the wheels at -1.1 and 1200.8 m; the bounds
        // must hold these too.
        const float shift = static_cast<float>(i) * 0.3f - pose.body.position.x;
        for (GhostPart* part : {&pose.body, &pose.wheels[0], &pose.wheels[1]}) part->position.x += shift;
        ASSERT_TRUE(track.Add(pose));
        const GhostPose back = track.Sample(track.SampleCount() - 1);
        const GhostPart parts[] = {pose.body, pose.wheels[0], pose.wheels[1]};
        const GhostPart backs[] = {back.body, back.wheels[0], back.wheels[1]};
        for (int p = 0; p < 3; ++p) {
            worstPosition = std::max(worstPosition, Vector2::Distance(parts[p].position, backs[p].position));
            // The difference is taken round the circle, so 359.999 and 0.001 degrees count as
            // 0.002 apart and not as almost a full turn.
            worstAngle = std::max(worstAngle, std::fabs(Mathf::DeltaAngle(parts[p].angle, backs[p].angle)));
        }
    }
    // 1200 m over 65535 steps is about 1.83 cm a step, so only rounding to the nearest step, at
    // most some 0.92 cm off, stays under the limit.
    EXPECT_LT(worstPosition, 0.01f);
    EXPECT_LT(worstAngle, 0.01f);
}

TEST(GhostTrackTest, PositionsOutsideTheBoundsStayAtTheEdge)
{
    GhostTrack track(longest, 0, 2);
    GhostPose far;
    far.body.position = {5000.0f, -400.0f};
    track.Add(far);
    // Each axis is held at its own edge. A value that wrapped round in 16 bits would put the car
    // somewhere else in the section.
    EXPECT_FLOAT_EQ(track.Sample(0).body.position.x, longest.max.x);
    EXPECT_FLOAT_EQ(track.Sample(0).body.position.y, longest.min.y);
}

TEST(GhostTrackTest, TheRecorderSamplesAtTwentyFiveHertzBetweenPhysicsStepsWithoutGrowing)
{
    GhostRecorder recorder;
    recorder.Begin(longest, 2);
    // Taken before the first step, so a buffer that moves at any later point shows up as a
    // different address.
    const uint16_t* buffer = recorder.Track().Quantised(0);
    const size_t capacity = recorder.Track().Capacity();
    // Step 600 is included because t = 10 s gives the last sample, number 250. Sample 1, at 0.04
    // s, falls between steps 2 and 3 (0.033 and 0.05 s), so the recorder has to interpolate.
    for (int step = 0; step <= 600; ++step) {
        const float t = static_cast<float>(step) / 60.0f;
        GhostPose pose;
        pose.body.position = {10.0f * t, 3.0f};
        recorder.Step(t, pose);
    }
    // 10 s at 25 Hz, and every sample where the car was at its own moment, not at a step's.
    ASSERT_EQ(recorder.Track().SampleCount(), 251u);
    for (size_t i : {1u, 2u, 3u, 137u, 250u}) {
        EXPECT_NEAR(recorder.Track().Sample(i).body.position.x, 10.0f * static_cast<float>(i) / 25.0f, 0.01f) << i;
    }
    // 3.02 s is halfway between sample 75 at 3.00 s and sample 76 at 3.04 s, so 30.0 and 30.4 m
    // give 30.2.
    EXPECT_NEAR(recorder.Track().PoseAt(3.02f).body.position.x, 30.2f, 0.01f);
    EXPECT_EQ(recorder.Track().Quantised(0), buffer) << "the samples moved: recording allocated";
    EXPECT_EQ(recorder.Track().Capacity(), capacity);
}

GhostTrack DrivenTrack(float seconds)
{
    // The extra one is for the sample at time zero: 5 s at 25 Hz makes 126 samples.
    GhostTrack track(longest, 2, static_cast<size_t>(seconds * GhostTrack::kSampleRate) + 1);
    // Add returns false once the track is full, which ends the loop. The count read before each
    // call is the index of the sample about to be added, hence its time.
    while (track.Add(Driving(static_cast<float>(track.SampleCount()) / GhostTrack::kSampleRate))) {
    }
    return track;
}

TEST(GhostTrackTest, TheBlobGivesBackEverySampleAndTheGameVersion)
{
    const GhostTrack track = DrivenTrack(60.0f);
    std::string problem;
    const std::optional<GhostBlob::Contents> back = GhostBlob::Decode(GhostBlob::Encode(track, "0.1.0"), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->gameVersion, "0.1.0");
    ASSERT_EQ(back->track.SampleCount(), track.SampleCount());
    ASSERT_EQ(back->track.WheelCount(), 2u);
    for (size_t s = 0; s < track.SampleCount(); ++s) {
        // Compares the 16-bit values themselves, so the blob has to be lossless and no float
        // tolerance can hide a difference.
        for (size_t v = 0; v < track.Stride(); ++v) ASSERT_EQ(back->track.Quantised(s)[v], track.Quantised(s)[v]) << s;
    }
}

TEST(GhostTrackTest, AGhostOfTheLongestSectionFitsIn64Kilobytes)
{
    // 1 200 m at 11 m/s: a slow, whole run of the longest section.
    const GhostTrack track = DrivenTrack(1200.0f / 11.0f);
    // The capacity is cut to a whole 2728 samples, so the last one is at 109.08 s and near 1200 m.
    // This shows that the size below is for the whole section.
    EXPECT_GT(track.Sample(track.SampleCount() - 1).body.position.x, 1199.0f);
    EXPECT_LT(GhostBlob::Encode(track, "0.1.0").size(), 64u * 1024u);
}

TEST(GhostTrackTest, ADamagedBlobIsRefusedWithItsReason)
{
    const std::vector<uint8_t> good = GhostBlob::Encode(DrivenTrack(5.0f), "0.1.0");
    // Works on a copy, so each damaged case has a single flipped bit and the good blob stays whole
    // for the others.
    auto flipped = [&good](size_t at) {
        std::vector<uint8_t> bytes = good;
        bytes[at] ^= 0x10;
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not a ghost", {'n', 'o', 't', ' ', 'a', ' ', 'g', 'h', 'o', 's', 't'}},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"a flipped bit in the samples", flipped(good.size() / 2)},
        {"a flipped bit in the header", flipped(12)},
        {"bytes after it", [&good] { auto b = good; b.push_back(0); return b; }()},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left by an earlier one cannot pass for this
        // one's.
        std::string problem;
        EXPECT_FALSE(GhostBlob::Decode(c.bytes, problem)) << c.name;
        EXPECT_FALSE(problem.empty()) << c.name;
    }
}

} // namespace
} // namespace dh
