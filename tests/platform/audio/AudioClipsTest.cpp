/*
 * Checks the game's sounds as plain sample data, without playing them. Clips are fetched by name
 * through AudioClips and measured with Peak and LargestStep, so the limits hold for level, length,
 * silence at the end and the join of a loop. The kLoops list decides which clips are judged as
 * loops. The later tests build AudioClip objects directly to pin down 16-bit storage, and call
 * Synthesise twice to compare results without relying on Get.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioClips.h"
#include "platform/log/Log.h"
#include "platform/audio/AudioTestSupport.h"

using namespace dh;
using namespace dh::test;

namespace {

// A sound that repeats belongs here: the list exempts it from ending in silence and puts it
// through the seam test instead.
const std::vector<std::string> kLoops = {"engineLoop", "turboLoop", "magnetHum", "geyser", "levelMusic", "menuMusic"};

bool IsLoop(const std::string& name) { return std::find(kLoops.begin(), kLoops.end(), name) != kLoops.end(); }

TEST(AudioClipsTest, EveryNamedSoundTheGameAsksForExists)
{
    const std::vector<std::string> wanted = {
        // run sounds
        "buttonClick", "chestCollected", "zombieRoar1", "zombieRoar2", "zombieDeath1", "zombieDeath2", "zombieSplat",
        "shot1", "shot2", "coin1", "waterDive", "outOfFuel", "redEyes", "stageCompleted", "popUp", "doubleReward",
        // menu sounds
        "katching", "drill", "lockUnlock", "plachta", "carDrop", "mapCheckpoint", "chestRewardClaim",
        // props and loops
        "crateBreak", "barrelExplosion", "balloonPop1", "balloonPop2", "beamFall", "beamBreak", "geyser", "magnetHum",
        "engineLoop", "turboLoop", "levelMusic", "menuMusic"};
    const std::vector<std::string> names = AudioClips::Names();
    for (const std::string& name : wanted) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST(AudioClipsTest, EveryClipIsAudibleInRangeAndOfAPlausibleLength)
{
    AudioClips::LoadAll();
    for (const std::string& name : AudioClips::Names()) {
        const AudioClipPtr clip = AudioClips::Get(name);
        // ASSERT rather than EXPECT, because the lines below dereference the clip.
        ASSERT_TRUE(clip) << name;
        const float peak = Peak(clip->samples());
        EXPECT_GT(peak, 0.3f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        // The name's ending picks the rule: music needs at least 30 s and two channels, other
        // sounds must last 0.05 to 2.5 s.
        if (name.ends_with("Music")) {
            EXPECT_GE(clip->length(), 30.0f) << name;
            EXPECT_EQ(clip->channels(), 2) << name;
        } else {
            EXPECT_GE(clip->length(), 0.05f) << name;
            EXPECT_LE(clip->length(), 2.5f) << name;
        }
        // A one-shot that stops away from zero would click. A loop may end at any level, since its
        // end runs on into its start.
        if (!IsLoop(name)) {
            const int last = clip->frames() - 1;
            EXPECT_LT(std::fabs(clip->Sample(last, 0)), 1e-3f) << name << " ends in silence";
        }
    }
}

TEST(AudioClipsTest, LoopSeamsAreNoRougherThanTheInside)
{
    for (const std::string& name : kLoops) {
        const AudioClipPtr clip = AudioClips::Get(name);
        ASSERT_TRUE(clip) << name;
        for (int c = 0; c < clip->channels(); ++c) {
            const float inside = LargestStep(clip->samples(), clip->channels(), c);
            // Playback jumps from the last frame to the first when it loops, so that jump may not
            // exceed the largest one found inside the clip.
            const float seam = std::fabs(clip->Sample(0, c) - clip->Sample(clip->frames() - 1, c));
            EXPECT_LE(seam, inside) << name << " channel " << c;
            // The frame before the end predicts the first one as well as neighbours inside do.
            const float slope = clip->Sample(clip->frames() - 1, c) - clip->Sample(clip->frames() - 2, c);
            // Continues the last slope by one frame: final values 0.10 and 0.12 predict 0.14 for
            // frame 0.
            const float predicted = clip->Sample(clip->frames() - 1, c) + slope;
            EXPECT_LE(std::fabs(clip->Sample(0, c) - predicted), 2.0f * inside) << name;
        }
    }
}

// Sounds are kept at 16 bits: within one step of what was made, clipped to full scale, and a
// stereo clip keeps whole frames only.
TEST(AudioClipsTest, ClipsKeepSixteenBitSamplesClippedToFullScale)
{
    const std::vector<float> made{0.0f, 0.5f, -1.0f, 1.5f, -2.0f, 1e-6f, 0.25f};
    const AudioClip mono("mono", 1, made);
    const std::vector<float> expected{0.0f, 0.5f, -1.0f, 1.0f, -1.0f, 0.0f, 0.25f};
    ASSERT_EQ(mono.frames(), 7);
    for (int i = 0; i < mono.frames(); ++i) EXPECT_NEAR(mono.Sample(i, 0), expected[i], AudioClip::kSampleScale) << i;
    EXPECT_EQ(mono.pcm().size() * sizeof(mono.pcm()[0]), made.size() * 2) << "half the bytes of floats";

    const AudioClip stereo("stereo", 2, made);
    // Seven values in two channels make three frames, and the seventh is dropped. Frame 1, channel
    // 1 is value 1 * 2 + 1 = 3, the 1.5 that clips to 1.
    EXPECT_EQ(stereo.frames(), 3);
    EXPECT_NEAR(stereo.Sample(1, 1), 1.0f, AudioClip::kSampleScale);
}

TEST(AudioClipsTest, SynthesisIsDeterministicAndNamesAreForgiving)
{
    for (const char* name : {"shot1", "zombieSplat", "engineLoop", "levelMusic"}) {
        const AudioClipPtr first = AudioClips::Synthesise(name);
        const AudioClipPtr second = AudioClips::Synthesise(name);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->samples(), second->samples()) << name;
    }
    // Compares shared pointers, so both spellings must lead to the same clip object, not just to
    // equal samples.
    EXPECT_EQ(AudioClips::Get("engine_loop"), AudioClips::Get("engineLoop"));
    EXPECT_EQ(AudioClips::Get("Coin1"), AudioClips::Get("coin1"));

    LogCapture log;
    EXPECT_EQ(AudioClips::Get("kazoo"), nullptr);
    EXPECT_TRUE(log.Contains("kazoo"));
}

} // namespace
