/*
 * Implements the game's side of one mixer channel. The source keeps its own copies of the
 * settings, and PushSettings hands them to the channel under the mixer's lock; playing adds voices
 * to the channel, which the mixer advances and removes. Getters for settings read the local
 * copies, while isPlaying and time must lock because they read what the mixer changes.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(AudioSource);

namespace {

// NaN becomes the low end, since std::clamp would pass it on: a pitch of 5 becomes 3, and a NaN
// pitch becomes 0, which holds the voice in place.
float Sanitized(float value, float low, float high) { return std::isnan(value) ? low : std::clamp(value, low, high); }

} // namespace

AudioSourceRef::AudioSourceRef(AudioSource* target) : source(target)
{
    if (target) alive = target->aliveToken;
}

AudioSource* AudioSourceRef::Get() const
{
    // The token is tested first: once it has expired, source points to a dead object and must not
    // be read. A default-made reference stops here too.
    if (alive.expired() || source->IsDestroyed() || source->gameObject().IsDestroyed()) return nullptr;
    return source;
}

AudioSource::AudioSource() : channel(AudioMixer::Instance().CreateChannel()) {}

AudioSource::~AudioSource()
{
    auto lock = AudioMixer::Instance().Lock();
    channel->StopVoices(false);
    // The mixer shares ownership of the channel and removes it after the last voice has gone.
    channel->released = true;
}

void AudioSource::ReadProperties(PropertyReader& reader)
{
    AudioClipPtr readClip = mainClip;
    AudioClips::Read(reader, "clip", readClip);
    // SetClip stops the main voice's playback, so reading the same clip again must not reach it.
    if (readClip != mainClip) SetClip(readClip);
    float readVolume = volumeValue;
    float readPitch = pitchValue;
    bool readLoop = loopValue;
    bool readMute = muteValue;
    std::string groupName;
    reader.Read("volume", readVolume);
    reader.Read("pitch", readPitch);
    reader.Read("loop", readLoop);
    reader.Read("mute", readMute);
    reader.Read("playOnAwake", playOnAwake);
    reader.Read("group", groupName);
    if (groupName == "music") {
        groupValue = AudioGroup::Music;
    } else if (!groupName.empty() && groupName != "effects") {
        reader.Error("group must be \"music\" or \"effects\", not \"" + groupName + "\"");
    }
    volumeValue = Sanitized(readVolume, 0.0f, 1.0f);
    pitchValue = Sanitized(readPitch, 0.0f, 3.0f);
    loopValue = readLoop;
    muteValue = readMute;
    PushSettings();
}

void AudioSource::OnEnable()
{
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::PushSettings()
{
    auto lock = AudioMixer::Instance().Lock();
    channel->volume = volumeValue;
    channel->pitch = pitchValue;
    channel->mute = muteValue;
    channel->group = groupValue;
    // A voice carries its own loop flag, copied when it starts, so a change has to be written to
    // the running main voice too.
    if (AudioChannel::Voice* voice = channel->MainVoice()) voice->loop = loopValue;
}

void AudioSource::Play()
{
    auto lock = AudioMixer::Instance().Lock();
    channel->StopVoices(true);
    // Cleared even without a clip. The flag covers the whole channel, so one-shots held by Pause
    // go on as well.
    channel->paused = false;
    if (!mainClip) return;
    channel->voices.push_back({.clip = mainClip, .loop = loopValue, .isMain = true});
}

void AudioSource::Stop()
{
    auto lock = AudioMixer::Instance().Lock();
    channel->StopVoices(false);
    channel->paused = false;
}

void AudioSource::Pause()
{
    auto lock = AudioMixer::Instance().Lock();
    channel->paused = true;
}

void AudioSource::UnPause()
{
    auto lock = AudioMixer::Instance().Lock();
    channel->paused = false;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale)
{
    if (!oneShot) return;
    auto lock = AudioMixer::Instance().Lock();
    // A one-shot added during a pause waits until the pause ends. The scale may reach 4, so it can
    // be louder than the source's own volume.
    channel->voices.push_back({.clip = oneShot, .volumeScale = Sanitized(volumeScale, 0.0f, 4.0f)});
}

bool AudioSource::isPlaying() const
{
    auto lock = AudioMixer::Instance().Lock();
    return !channel->paused && channel->HasAudibleVoice();
}

float AudioSource::time() const
{
    auto lock = AudioMixer::Instance().Lock();
    AudioChannel::Voice* voice = channel->MainVoice();
    // The position counts clip frames, not elapsed time: 24000 of them give 0.5 s at 48 kHz,
    // whatever the pitch.
    return voice ? static_cast<float>(voice->position / AudioClip::kSampleRate) : 0.0f;
}

void AudioSource::SetClip(AudioClipPtr value)
{
    mainClip = std::move(value);
    auto lock = AudioMixer::Instance().Lock();
    channel->StopVoices(true);
}

void AudioSource::SetVolume(float value)
{
    volumeValue = Sanitized(value, 0.0f, 1.0f);
    PushSettings();
}

void AudioSource::SetPitch(float value)
{
    pitchValue = Sanitized(value, 0.0f, 3.0f);
    PushSettings();
}

void AudioSource::SetLoop(bool value)
{
    loopValue = value;
    PushSettings();
}

void AudioSource::SetMute(bool value)
{
    muteValue = value;
    PushSettings();
}

void AudioSource::SetGroup(AudioGroup value)
{
    groupValue = value;
    PushSettings();
}

} // namespace dh
