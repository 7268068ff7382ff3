#pragma once
#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioLimiter.h"

namespace dh {

// Sums every playing voice into a music bus and an effects bus, applies the group
// volumes and the master limiter, and hands out interleaved stereo at 48 kHz. The audio
// device's callback pulls from it; without a device (tests, benchmarks) the caller pulls.
class AudioMixer {
public:
    static constexpr int kChannels = 2;
    // Gain changes glide over this many frames so volume steps and stops do not click.
    static constexpr int kRampFrames = 128;

    struct Levels {
        float musicPeak = 0.0f;    // after the group volume, before the limiter
        float effectsPeak = 0.0f;
        float outputPeak = 0.0f;
        float limiterGain = 1.0f;  // the lowest gain the limiter applied
    };

    static AudioMixer& Instance();

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // A channel for a new audio source; it lives until the source releases it and its
    // voices have faded.
    std::shared_ptr<AudioChannel> CreateChannel();
    // Held while a channel is read or changed.
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(mutex); }

    // Mixes the next frames into out (interleaved stereo, frames * 2 floats).
    void Mix(float* out, int frames);

    void SetGroupVolume(AudioGroup group, float volume);
    float GroupVolume(AudioGroup group) const;
    // Levels of the last Mix call.
    Levels LastLevels() const;
    int PlayingVoiceCount() const;
    // Silences every voice at once and clears the limiter (tests, shutdown).
    void Reset();

private:
    static bool MixVoice(AudioChannel::Voice& voice, const AudioChannel& channel, float* bus, int frames);
    void MixChannels(int frames);
    static float Peak(const float* samples, size_t count);

    mutable std::mutex mutex;
    std::vector<std::shared_ptr<AudioChannel>> channels;
    bool mixedOnce = false;
    std::vector<float> musicBus;
    std::vector<float> effectsBus;
    std::array<float, 2> groupVolumes{1.0f, 1.0f};
    AudioLimiter limiter{AudioClip::kSampleRate};
    Levels levels;
};

} // namespace dh
