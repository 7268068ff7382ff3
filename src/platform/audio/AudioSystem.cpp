/*
 * Opens the SDL device and feeds it from the mixer in one of two ways: SDL calls FillFromMixer on
 * its audio thread, or a GameLoop hook runs QueueThisFrame after a frame and queues the block.
 * OpenDevice picks the way by setting a callback or adding the hook, and Shutdown undoes what was
 * set up. The variables below hold that state, with 0 meaning no device and no hook.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/cli/Options.h"
#include "platform/log/Log.h"
#include "platform/loop/GameLoop.h"
#include "platform/time/Time.h"

namespace dh {

namespace {

// A headless run may go a hundred times faster than real time; past this much queued
// audio the frames are still mixed (voices move on) but no longer queued.
constexpr double kMaxQueuedSeconds = 5.0;
// At exit a recording device gets this long to write what is queued; the disk driver
// paces itself in real time unless SDL_DISKAUDIODELAY is 0.
constexpr Uint32 kMaxDrainMilliseconds = 500;

SDL_AudioDeviceID device = 0;
bool ownsSubsystem = false;
int frameHook = 0;
double pendingFrames = 0.0;
std::vector<float> frameBuffer;

void FillFromMixer(void*, Uint8* stream, int bytes)
{
    // A stereo float frame is 8 bytes, so the 1024 frames asked for in OpenDevice come as 8192
    // bytes.
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    AudioMixer::Instance().Mix(reinterpret_cast<float*>(stream), frames);
}

void QueueThisFrame()
{
    // The fraction of a frame is carried over so rounding does not make the sound drift from game
    // time: 10.1 ms is 484.8 frames, so 484 are mixed now and 0.8 waits.
    pendingFrames += static_cast<double>(Time::unscaledDeltaTime) * AudioClip::kSampleRate;
    const int frames = static_cast<int>(pendingFrames);
    if (frames <= 0) return;
    pendingFrames -= frames;
    frameBuffer.resize(static_cast<size_t>(frames) * AudioMixer::kChannels);
    AudioMixer::Instance().Mix(frameBuffer.data(), frames);
    const Uint32 bytes = static_cast<Uint32>(frameBuffer.size() * sizeof(float));
    // One second of stereo float is 4 * 2 * 48000 = 384000 bytes, so the limit is reached at
    // 1920000 queued bytes.
    const double queuedSeconds = SDL_GetQueuedAudioSize(device) / (sizeof(float) * AudioMixer::kChannels * double(AudioClip::kSampleRate));
    if (queuedSeconds < kMaxQueuedSeconds) SDL_QueueAudio(device, frameBuffer.data(), bytes);
}

void DrainIntoRecording()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string(driver) != "disk") return;
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetQueuedAudioSize(device) > 0 && SDL_GetTicks() - start < kMaxDrainMilliseconds) SDL_Delay(5);
}

void SynthesiseClips()
{
    const auto start = std::chrono::steady_clock::now();
    AudioClips::LoadAll();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    Log::Info("Audio: synthesised " + std::to_string(AudioClips::Names().size()) + " sounds in " + std::to_string(ms) + " ms");
}

} // namespace

bool AudioSystem::Init()
{
    // Comes before the device so the clips exist even when none opens.
    SynthesiseClips();
    return OpenDevice(Options::Current().headless);
}

bool AudioSystem::OpenDevice(bool followsVirtualTime)
{
    // A second call keeps the open device and its mode, whatever the argument.
    if (device != 0) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no audio driver (") + SDL_GetError() + "), running silent");
            return false;
        }
        // Remembered so that Shutdown quits the subsystem only if it was started here.
        ownsSubsystem = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::kChannels;
    wanted.samples = 1024;
    // SDL takes queued audio only on a device opened without a callback.
    wanted.callback = followsVirtualTime ? nullptr : FillFromMixer;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware wants.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        // The error text is read before Shutdown, whose SDL calls could replace it.
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), running silent");
        Shutdown();
        return false;
    }
    if (followsVirtualTime) {
        pendingFrames = 0.0;
        frameHook = GameLoop::AddHook(GameLoop::Stage::AfterFrame, QueueThisFrame);
    }
    SDL_PauseAudioDevice(device, 0);
    Log::Info(std::string("Audio: playing on the ") + SDL_GetCurrentAudioDriver() + " driver");
    return true;
}

void AudioSystem::Shutdown()
{
    // The hook goes first so nothing more is queued, then the queue drains while the device is
    // still open; closing it would throw the rest away.
    if (frameHook != 0) {
        GameLoop::RemoveHook(frameHook);
        frameHook = 0;
        DrainIntoRecording();
    }
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (ownsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem = false;
    }
    AudioMixer::Instance().Reset();
}

bool AudioSystem::HasDevice() { return device != 0; }

} // namespace dh
