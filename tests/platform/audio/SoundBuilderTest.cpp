#include <gtest/gtest.h>

#include "platform/audio/SoundBuilder.h"

using namespace dh;

namespace {

// An impulse on the left, a few frames before the end of a 1000-frame buffer.
std::vector<float> ImpulseNearTheEnd()
{
    std::vector<float> stereo(2000, 0.0f);
    stereo[2 * 990] = 1.0f;
    return stereo;
}

TEST(SoundBuilderTest, CircularEchoWrapsRoundAndPingPongs)
{
    std::vector<float> stereo = ImpulseNearTheEnd();
    SoundBuilder::EchoStereo(stereo, 100, 0.5f, 0.4f, true);
    // Repeats keep circling the loop, so later ones add a trace to the earlier frames.
    EXPECT_NEAR(stereo[2 * 990], 1.0f, 0.002f);
    EXPECT_NEAR(stereo[2 * 90 + 1], 0.4f, 0.002f) << "first repeat: right, a delay later, round the end";
    EXPECT_NEAR(stereo[2 * 190], 0.4f * 0.5f, 0.002f) << "second repeat: back on the left";
    EXPECT_FLOAT_EQ(stereo[2 * 90], 0.0f);

    std::vector<float> once = ImpulseNearTheEnd();
    SoundBuilder::EchoStereo(once, 100, 0.5f, 0.4f, false);
    EXPECT_FLOAT_EQ(once[2 * 90 + 1], 0.0f) << "a one-shot does not wrap";
}

TEST(SoundBuilderTest, LoopLayersRepeatExactlyOncePerPeriod)
{
    // 441 Hz does not fit 0.1 s in whole cycles; a loop rounds it to 440 Hz.
    SoundBuilder loop = SoundBuilder::Loop(0.1f, 7);
    loop.Add({.wave = SynthLayer::Wave::Saw, .freq = 441, .gain = 0.5f, .filter = SynthFilter::Mode::LowPass, .cutoff = 900});
    loop.Add({.wave = SynthLayer::Wave::Noise, .gain = 0.2f, .filter = SynthFilter::Mode::BandPass, .cutoff = 2000});
    const AudioClipPtr clip = loop.Build("loop", 0.8f);
    const int frames = clip->frames();
    ASSERT_EQ(frames, 4800);
    float largest = 0.0f;
    for (int i = 1; i < frames; ++i) largest = std::max(largest, std::fabs(clip->Sample(i, 0) - clip->Sample(i - 1, 0)));
    EXPECT_LE(std::fabs(clip->Sample(0, 0) - clip->Sample(frames - 1, 0)), largest);
}

} // namespace
