#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <chrono>
#include <string>

#include "platform/app/AppRunner.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/log/Log.h"

namespace dh {

namespace {

SDL_AudioDeviceID device = 0;
bool ownsSubsystem = false;

// The app opens the device once SDL runs; SDL_Quit at exit closes it.
const bool startsWithTheApp = (AppRunner::AddStartUpStep([] { AudioSystem::Init(); }), true);

void FillFromMixer(void*, Uint8* stream, int bytes)
{
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    AudioMixer::Instance().Mix(reinterpret_cast<float*>(stream), frames);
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
    SynthesiseClips();
    return OpenDevice();
}

bool AudioSystem::OpenDevice()
{
    if (device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return true;
    device = 0;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no audio driver (") + SDL_GetError() + "), running silent");
            return false;
        }
        ownsSubsystem = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::kChannels;
    wanted.samples = 1024;
    wanted.callback = FillFromMixer;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware wants.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), running silent");
        Shutdown();
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    Log::Info(std::string("Audio: playing on the ") + SDL_GetCurrentAudioDriver() + " driver");
    return true;
}

void AudioSystem::Shutdown()
{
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
