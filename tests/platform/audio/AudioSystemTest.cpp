/*
 * Plays sources through the mixer and checks what comes out: once into a raw file by way of SDL's
 * disk driver, once with a driver name that cannot open, and once by pulling the mixer by hand
 * after the demo scene has run. The mixer, the scene and the environment variables are shared by
 * the whole process, so the fixture resets the first two and the tests unset the variables they
 * set.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "demo/AudioDemo.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/GameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/audio/AudioTestSupport.h"
#include "support/TestFiles.h"

using namespace dh;
using namespace dh::test;

namespace {

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        AudioMixer::Instance().Reset();
    }
    void TearDown() override
    {
        // Shut down first, so an open device is not still pulling from sources while the scene is
        // torn down.
        AudioSystem::Shutdown();
        SceneManager::Reset();
    }
};

TEST_F(AudioSystemTest, DiskDriverRecordsWhatThePlayingSourcesMix)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("dh_audio_" + std::to_string(::getpid()) + ".raw");
    // SDL looks at these when audio is opened, so they must be set before OpenDevice.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    auto& source = GameObject::Create("Tone").AddComponent<AudioSource>();
    source.SetClip(SineClip(440, 48000, 0.5f));
    source.SetLoop(true);
    source.Play();
    ASSERT_TRUE(AudioSystem::OpenDevice(false));
    EXPECT_TRUE(AudioSystem::HasDevice());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The device writes in its own time, so poll until 48000 floats (192000 bytes) are there. The
    // deadline turns a stuck device into a failed check instead of a hang.
    while (std::chrono::steady_clock::now() < deadline &&
           (!std::filesystem::exists(file) || std::filesystem::file_size(file) < 48000 * sizeof(float))) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    AudioSystem::Shutdown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NEAR(Peak(test::ReadFloatFile(file)), 0.5f, 0.02f);
    std::filesystem::remove(file);
}

TEST_F(AudioSystemTest, NoDeviceMeansSilenceNotFailure)
{
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_FALSE(AudioSystem::OpenDevice(false));
    EXPECT_FALSE(AudioSystem::HasDevice());
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioSystemTest, AudioDemoPlaysMusicEngineAndEffects)
{
    SceneManager::LoadScene("audio_demo");
    GameLoop::RunFrame(1.0f / 60.0f);
    GameLoop::RunFrame(1.0f / 60.0f);
    Pull(2048);
    const AudioMixer::Levels levels = AudioMixer::Instance().LastLevels();
    EXPECT_GT(levels.musicPeak, 0.05f);
    EXPECT_GT(levels.effectsPeak, 0.05f);
    EXPECT_LE(levels.outputPeak, 1.0f);
}

} // namespace
