#pragma once
#include <vector>

#include "platform/audio/AudioSource.h"

namespace dh {

// The two volume settings, saved in the preferences store and applied to every
// registered source. Sources live in scenes; the lists keep weak references and drop
// the ones that are gone whenever a volume is applied.
class SoundManager {
public:
    static float musicVolume;
    static float soundVolume;
    static std::vector<AudioSourceRef> musicSources;
    static std::vector<AudioSourceRef> soundSources;

    static bool IsSoundEnabled() { return soundVolume != 0.0f; }

    static float MusicVolume() { return musicVolume; }
    static void SetMusicVolume(float value);
    static float SoundVolume() { return soundVolume; }
    static void SetSoundVolume(float value);

    // Registers a source for its volume setting; the ones gone by now leave the list, so
    // scene after scene does not grow it.
    static void AddMusicSource(AudioSource& source) { Add(musicSources, source); }
    static void AddSoundSource(AudioSource& source) { Add(soundSources, source); }

    // Full volumes and no registered sources, as a fresh game starts.
    static void Reset();
    static void LoadSoundSettings();

private:
    static void Add(std::vector<AudioSourceRef>& sources, AudioSource& source);
    static void Apply(std::vector<AudioSourceRef>& sources, float volume);
};

} // namespace dh
