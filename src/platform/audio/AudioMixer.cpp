/*
 * Turns the voices of the audio channels into one block of interleaved stereo per Mix call.
 * MixChannels walks the channels, MixVoice settles a voice's gain, and MixClipFrames resamples its
 * clip into the bus of the channel's group; Mix then applies the group volumes, sums the buses and
 * runs the limiter. One mutex guards the channels, volumes and levels, and the private helpers
 * rely on Mix holding it. It is not recursive, so code that holds Lock() must not call a method
 * that locks.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace dh {

namespace {

// Steps through the clip by step clip frames per output frame, interpolating linearly between
// neighbours. True means a clip that does not loop ran out; the position is then not stored, as
// the caller drops the voice.
template <int ClipChannels>
bool MixClipFrames(AudioChannel::Voice& voice, double step, float startGain, float targetGain, float* bus, int frames)
{
    const AudioClip& clip = *voice.clip;
    const int length = clip.frames();
    const int16_t* samples = clip.pcm().data();
    const int ramp = std::min(frames, AudioMixer::kRampFrames);
    double position = voice.position;
    for (int i = 0; i < frames; ++i) {
        // Reaches targetGain on the last ramp frame: from 1 to 0 over 128 frames, frame 0 gets
        // 127/128 and frame 127 gets 0. A shorter block squeezes the whole ramp into its length.
        const float gain = i < ramp ? startGain + (targetGain - startGain) * static_cast<float>(i + 1) / ramp : targetGain;
        const int index = static_cast<int>(position);
        const float fraction = static_cast<float>(position - index);
        int next = index + 1;
        // The last frame blends into the first one of a loop, or into silence when the clip ends
        // there.
        if (next >= length) next = voice.loop ? 0 : -1;
        for (int c = 0; c < AudioMixer::kChannels; ++c) {
            const int source = ClipChannels == 2 ? c : 0;
            const float a = samples[index * ClipChannels + source] * AudioClip::kSampleScale;
            const float b = next >= 0 ? samples[next * ClipChannels + source] * AudioClip::kSampleScale : 0.0f;
            bus[2 * i + c] += (a + (b - a) * fraction) * gain;
        }
        position += step;
        if (position >= length) {
            if (!voice.loop) return true;
            // Keeps the fraction past the end, so the loop stays in time: with length 100,
            // position 102.5 goes on at 2.5.
            position = std::fmod(position, static_cast<double>(length));
        }
    }
    voice.position = position;
    return false;
}

} // namespace

AudioMixer& AudioMixer::Instance()
{
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::AudioMixer()
{
    musicBus.reserve(8192);
    effectsBus.reserve(8192);
}

std::shared_ptr<AudioChannel> AudioMixer::CreateChannel()
{
    auto channel = std::make_shared<AudioChannel>();
    auto lock = Lock();
    // Mixing drops the channels of sources that are gone once their voices fade; with no
    // device (it failed to open, or none is wanted) nothing mixes, so drop them here.
    if (!mixedOnce) std::erase_if(channels, [](const auto& old) { return old->released; });
    channels.push_back(channel);
    return channel;
}

bool AudioMixer::MixVoice(AudioChannel::Voice& voice, const AudioChannel& channel, float* bus, int frames)
{
    if (!voice.clip || voice.clip->frames() == 0) return true;
    if (channel.paused) return voice.stopping;  // a paused voice keeps its place; a stopped one goes
    const float target = voice.stopping || channel.mute ? 0.0f : channel.volume * voice.volumeScale;
    // A negative appliedGain means there is no earlier block to glide from, so the voice starts
    // right at the target.
    const float start = voice.appliedGain < 0.0f ? target : voice.appliedGain;
    voice.appliedGain = target;
    const bool ended = voice.clip->channels() == 2
                           ? MixClipFrames<2>(voice, channel.pitch, start, target, bus, frames)
                           : MixClipFrames<1>(voice, channel.pitch, start, target, bus, frames);
    // A stopping voice has just glided to zero within this block, so it can go without a click.
    return ended || voice.stopping;
}

void AudioMixer::MixChannels(int frames)
{
    for (auto& channel : channels) {
        float* bus = channel->group == AudioGroup::Music ? musicBus.data() : effectsBus.data();
        auto& voices = channel->voices;
        size_t kept = 0;
        for (size_t i = 0; i < voices.size(); ++i) {
            // Voices that go on move down over the finished ones and keep their order.
            if (MixVoice(voices[i], *channel, bus, frames)) continue;
            if (kept != i) voices[kept] = std::move(voices[i]);
            ++kept;
        }
        voices.resize(kept);
    }
    std::erase_if(channels, [](const auto& channel) { return channel->released && channel->voices.empty(); });
}

float AudioMixer::Peak(const float* samples, size_t count)
{
    float peak = 0.0f;
    for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

void AudioMixer::Mix(float* out, int frames)
{
    if (frames <= 0) return;
    const size_t count = static_cast<size_t>(frames) * kChannels;
    auto lock = Lock();
    mixedOnce = true;
    musicBus.assign(count, 0.0f);
    effectsBus.assign(count, 0.0f);
    MixChannels(frames);

    // These indices must match the AudioGroup values that SetGroupVolume casts to an index.
    const float musicGain = groupVolumes[0];
    const float effectsGain = groupVolumes[1];
    for (size_t i = 0; i < count; ++i) {
        musicBus[i] *= musicGain;
        effectsBus[i] *= effectsGain;
        out[i] = musicBus[i] + effectsBus[i];
    }
    levels.musicPeak = Peak(musicBus.data(), count);
    levels.effectsPeak = Peak(effectsBus.data(), count);
    limiter.Process(out, frames);
    levels.outputPeak = Peak(out, count);
    levels.limiterGain = limiter.TakeMinimumGain();
}

void AudioMixer::SetGroupVolume(AudioGroup group, float volume)
{
    auto lock = Lock();
    // clamp would let NaN through, and it would then spread into the mixed output.
    groupVolumes[static_cast<size_t>(group)] = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::GroupVolume(AudioGroup group) const
{
    auto lock = Lock();
    return groupVolumes[static_cast<size_t>(group)];
}

AudioMixer::Levels AudioMixer::LastLevels() const
{
    auto lock = Lock();
    return levels;
}

int AudioMixer::PlayingVoiceCount() const
{
    auto lock = Lock();
    int count = 0;
    for (const auto& channel : channels) {
        for (const auto& voice : channel->voices) count += voice.stopping ? 0 : 1;
    }
    return count;
}

void AudioMixer::Reset()
{
    auto lock = Lock();
    // Voices are cut without a fade. Channels not yet released stay listed, so their sources can
    // still be heard later.
    for (auto& channel : channels) channel->voices.clear();
    std::erase_if(channels, [](const auto& channel) { return channel->released; });
    limiter = AudioLimiter(AudioClip::kSampleRate);
    levels = Levels{};
}

} // namespace dh
