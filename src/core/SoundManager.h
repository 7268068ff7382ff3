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

    // Full volumes and no registered sources, as a fresh game starts.
    static void Reset();
    static void LoadSoundSettings();

private:
    static void Apply(std::vector<AudioSourceRef>& sources, float volume);
};

} // namespace dh
