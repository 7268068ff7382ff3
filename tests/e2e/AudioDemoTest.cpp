/*
 * Runs the audio demo for three seconds with SDL's disk driver, which writes the sound to a file
 * instead of a device, then checks that the recorded samples are audible and stay within full
 * scale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "e2e/RunDeadhills.h"

using namespace dh::test;

namespace {

TEST(AudioDemoTest, DiskDriverRecordsTheDemoHeadless)
{
    TempDir dir;
    const std::string recording = dir.File("audio.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const RunResult run = RunDeadhills({"--headless", "--data-dir", dir.File("data"), "--scene", "audio_demo", "--seconds", "3"});
    // The variables are removed before the first ASSERT, which could leave the test early and pass
    // them on to later tests.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Audio: playing on the disk driver"), std::string::npos) << run.err;
    float peak = 0.0f;
    for (float sample : ReadFloatFile(recording)) peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
}

} // namespace
