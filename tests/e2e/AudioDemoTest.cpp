#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "e2e/RunDeadhills.h"

using namespace dh::test;

namespace {

float PeakOfFloatFile(const std::string& bytes)
{
    float peak = 0.0f;
    for (size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
        float sample = 0.0f;
        std::memcpy(&sample, bytes.data() + at, sizeof(float));
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

TEST(AudioDemoTest, DiskDriverRecordsTheDemoHeadless)
{
    TempDir dir;
    const std::string recording = dir.File("audio.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const RunResult run = RunDeadhills({"--headless", "--data-dir", dir.File("data"), "--scene", "audio_demo", "--seconds", "3"});
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Audio: playing on the disk driver"), std::string::npos) << run.err;
    const float peak = PeakOfFloatFile(ReadWholeFile(recording));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
}

} // namespace
