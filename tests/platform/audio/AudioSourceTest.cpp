/*
 * Plays sine clips through audio sources and examines what the shared mixer produces. Pulling
 * frames is what moves playback forward, so every duration here is a count of frames, at 48 frames
 * to the millisecond. The tests read the pulled samples, the mixer's latest levels and the
 * source's own state, and leave room for short fades before they expect silence.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/audio/AudioTestSupport.h"

using namespace dh;
using namespace dh::test;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        // The mixer is one shared instance, so voices left over from an earlier test would sound
        // in the next one.
        AudioMixer::Instance().Reset();
    }
    void TearDown() override
    {
        SceneManager::Reset();
        AudioMixer::Instance().Reset();
    }

    AudioSource& MakeSource(const char* name = "Source")
    {
        return GameObject::Create(name).AddComponent<AudioSource>();
    }

    // Sign changes of the left channel between two frames, away from start-up edges.
    static int ZeroCrossings(const std::vector<float>& stereo, size_t from, size_t to)
    {
        int crossings = 0;
        // Samples are interleaved, so 2 * i is the left sample of frame i and 2 * i - 2 that of
        // the frame before. Starting at from + 1 keeps the earlier frame inside the range.
        for (size_t i = from + 1; i < to; ++i) crossings += (stereo[2 * i - 2] < 0.0f) != (stereo[2 * i] < 0.0f);
        return crossings;
    }
};

TEST_F(AudioSourceTest, PitchResamplesRateAndDuration)
{
    // 1 kHz for 4800 frames: 100 ms at pitch 1, 50 ms at pitch 2, an octave up.
    AudioSource& source = MakeSource();
    source.SetClip(SineClip(1000, 4800));
    source.Play();
    // At 48 frames per cycle, the 1536 frames hold 32 cycles with two sign changes each, which
    // makes 64. The tolerance of 1 covers where the window happens to cut the wave.
    const int normal = ZeroCrossings(Pull(4096), 512, 2048);
    source.SetPitch(2.0f);
    // Starts the clip over. The first pull used 4096 of its 4800 frames, and the 704 left would
    // last only 352 frames at pitch 2, too few for the window.
    source.Play();
    const int doubled = ZeroCrossings(Pull(4096), 512, 2048);
    EXPECT_NEAR(normal, 64, 1);  // 1536 frames of 1 kHz
    EXPECT_NEAR(doubled, 128, 1);

    source.Play();
    // At pitch 2 the 4800 frames last 2400: after 2300 the source still plays, after 2500 it has
    // ended.
    Pull(2300);
    EXPECT_TRUE(source.isPlaying());
    Pull(200);
    EXPECT_FALSE(source.isPlaying()) << "at pitch 2 the clip ends after half its frames";
}

TEST_F(AudioSourceTest, LoopWrapsWithoutAJumpAndOneShotEnds)
{
    AudioSource& source = MakeSource();
    // One cycle takes 64 frames, so 960 frames hold exactly 15 and the end meets the start. A
    // partial cycle would put a jump into the test signal itself.
    source.SetClip(SineClip(750, 960));  // 15 whole cycles
    source.SetLoop(true);
    source.Play();
    const std::vector<float> out = Pull(960 * 5);
    EXPECT_TRUE(source.isPlaying());
    // A sine of amplitude 0.5 at 750 Hz moves at most about 0.05 a frame.
    EXPECT_LT(LargestStep(out, 2), 0.06f);

    AudioSource& other = MakeSource("Other");
    other.PlayOneShot(SineClip(500, 960), 0.5f);
    EXPECT_TRUE(other.isPlaying());
    Pull(1100);
    EXPECT_FALSE(other.isPlaying());
}

TEST_F(AudioSourceTest, StopPauseMuteAndVolume)
{
    AudioSource& source = MakeSource();
    source.SetClip(SineClip(500, 48000, 0.5f));
    source.SetLoop(true);
    source.Play();
    Pull(2048);
    EXPECT_NEAR(AudioMixer::Instance().LastLevels().effectsPeak, 0.5f, 0.01f);

    source.SetVolume(0.5f);
    // The tone has an amplitude of 0.5, so half volume must bring the peak to 0.25.
    Pull(2048);
    EXPECT_NEAR(AudioMixer::Instance().LastLevels().effectsPeak, 0.25f, 0.01f);

    source.SetMute(true);
    Pull(2048);
    EXPECT_EQ(AudioMixer::Instance().LastLevels().effectsPeak, 0.0f);
    EXPECT_TRUE(source.isPlaying()) << "a muted source keeps playing";
    source.SetMute(false);

    source.Pause();
    // The position is noted after pausing and must be identical after another pull, so a paused
    // source does not run on silently as a muted one does.
    const float pausedAt = source.time();
    Pull(2048);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), pausedAt);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());

    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // At half volume the tone reaches 0.25, so a hard cut could step by that much. A limit of 0.05
    // leaves room for the tone's own movement and a fade, but not for such a cut.
    const std::vector<float> tail = Pull(4096);
    EXPECT_LT(LargestStep(tail, 2), 0.05f) << "stopping fades instead of cutting";
    EXPECT_EQ(AudioMixer::Instance().LastLevels().outputPeak, 0.0f);
}

TEST_F(AudioSourceTest, ManyLoudOneShotsAreLimitedNotClipped)
{
    AudioSource& source = MakeSource();
    const AudioClipPtr loud = SineClip(220, 9600, 0.9f);
    // All forty start together and add up in phase: 0.9 * 1.4 * 40 is about 50 times full scale,
    // far more than the output can carry.
    for (int i = 0; i < 40; ++i) source.PlayOneShot(loud, 1.4f);
    const std::vector<float> out = Pull(9600);
    EXPECT_LE(Peak(out), 1.0f);
    EXPECT_GT(Peak(out), 0.9f);
    int pinned = 0;
    // Counts single samples of both channels that sit at full scale. Fewer than 20 of the 19200
    // may do so, which hard clipping of such a sum would far exceed.
    for (float s : out) pinned += std::fabs(s) >= 0.999f;
    EXPECT_LT(pinned, 20) << "the limiter, not the safety clamp, holds the level";
}

TEST_F(AudioSourceTest, DestroyedSourceFadesOutAndIsReleased)
{
    AudioSource& source = MakeSource();
    source.SetClip(SineClip(500, 48000));
    source.SetLoop(true);
    source.Play();
    Pull(1024);
    GameObject::Destroy(&source.gameObject());
    // Carries out the destruction requested above. From here on the source reference must not be
    // used, which is why the remaining checks ask the mixer.
    SceneManager::FlushDestroyed();
    Pull(1024);
    EXPECT_EQ(AudioMixer::Instance().PlayingVoiceCount(), 0);
    // The pull before this one gave the fade time to run out, so this one must be completely
    // silent.
    Pull(1024);
    EXPECT_EQ(AudioMixer::Instance().LastLevels().outputPeak, 0.0f);
}

TEST_F(AudioSourceTest, ReadsSceneProperties)
{
    GameObject& object = GameObject::Create("Engine");
    auto& source = object.AddComponent<AudioSource>();
    // The clip name is given in its underscore spelling and the pitch is out of range on purpose:
    // 9 is brought down to 3 and does not count as an error.
    const nlohmann::json properties = {{"clip", "engine_loop"}, {"volume", 0.4}, {"pitch", 9.0},
                                       {"loop", true}, {"group", "music"}, {"playOnAwake", true}};
    PropertyReader reader(properties, object, "test.json");
    source.ReadProperties(reader);
    ASSERT_TRUE(source.clip());
    EXPECT_EQ(source.clip()->name(), "engineLoop");
    EXPECT_FLOAT_EQ(source.volume(), 0.4f);
    EXPECT_FLOAT_EQ(source.pitch(), 3.0f);
    EXPECT_TRUE(source.loop());
    EXPECT_EQ(source.group(), AudioGroup::Music);
    EXPECT_TRUE(source.playOnAwake);
    EXPECT_EQ(reader.ErrorCount(), 0);

    LogCapture log;
    // Two values that cannot be resolved give two errors, and the clip set by the earlier read
    // stays in place.
    const nlohmann::json broken = {{"clip", "no_such_sound"}, {"group", "voices"}};
    PropertyReader brokenReader(broken, object, "test.json");
    source.ReadProperties(brokenReader);
    EXPECT_EQ(source.clip()->name(), "engineLoop") << "a bad name keeps the clip";
    EXPECT_EQ(brokenReader.ErrorCount(), 2);
}

} // namespace
