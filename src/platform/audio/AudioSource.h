#pragma once
#include <memory>

#include "platform/audio/AudioChannel.h"
#include "platform/scene/Component.h"

namespace dh {

class AudioSource;

// A reference to an audio source that notices when the source is gone, or its object is
// being destroyed, so lists kept across scenes can drop stale entries.
class AudioSourceRef {
public:
    AudioSourceRef() = default;
    AudioSourceRef(AudioSource* target);  // NOLINT: implicit, so lists take sources as they are
    AudioSourceRef(AudioSource& target) : AudioSourceRef(&target) {}  // NOLINT

    // The source, or nullptr once it or its object is destroyed.
    AudioSource* Get() const;

private:
    std::weak_ptr<void> alive;
    AudioSource* source = nullptr;
};

// Plays clips through the mixer: a main clip (play, stop, pause, loop) and any number of
// one-shots, all at the source's volume and pitch. Pitch resamples: 2 plays an octave up
// in half the time.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void ReadProperties(PropertyReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

    // The main clip or a one-shot is sounding (false while paused).
    bool isPlaying() const;
    // Playback position of the main clip, in seconds.
    float time() const;

    const AudioClipPtr& clip() const { return mainClip; }
    void SetClip(AudioClipPtr value);
    float volume() const { return volumeValue; }
    void SetVolume(float value);   // 0..1
    float pitch() const { return pitchValue; }
    void SetPitch(float value);    // clamped to 0..3
    bool loop() const { return loopValue; }
    void SetLoop(bool value);
    bool mute() const { return muteValue; }
    void SetMute(bool value);
    AudioGroup group() const { return groupValue; }
    void SetGroup(AudioGroup value);

    // Starts the main clip whenever the source is enabled.
    bool playOnAwake = false;

private:
    friend class AudioSourceRef;
    void PushSettings();

    std::shared_ptr<AudioChannel> channel;
    std::shared_ptr<int> aliveToken = std::make_shared<int>(0);
    AudioClipPtr mainClip;
    float volumeValue = 1.0f;
    float pitchValue = 1.0f;
    bool loopValue = false;
    bool muteValue = false;
    AudioGroup groupValue = AudioGroup::Effects;
};

} // namespace dh
