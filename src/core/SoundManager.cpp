/*
 * Keeps the music and sound volumes within range, saves them and pushes them to the audio sources
 * still alive. Both setters take the same path: check the value, store it in the preferences, then
 * apply it to the matching list of weak references. Loading goes through the setters too, so a
 * stored value is checked, written back and applied like one set by a caller.
 */
#include "core/SoundManager.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/store/Prefs.h"

namespace dh {

float SoundManager::musicVolume = 1.0f;
float SoundManager::soundVolume = 1.0f;
std::vector<AudioSourceRef> SoundManager::musicSources;
std::vector<AudioSourceRef> SoundManager::soundSources;

namespace {

// A damaged store must not hand the mixer a NaN or a volume past full.
float Checked(float value, const char* key)
{
    // NaN needs its own test: both comparisons below are false for it, so the range check would
    // pass it over without a log line.
    if (std::isnan(value)) {
        Log::Warning(std::string("SoundManager: ") + key + " is not a number, using 1");
        return 1.0f;
    }
    if (value < 0.0f || value > 1.0f) Log::Warning(std::string("SoundManager: ") + key + " out of 0..1, clamped");
    return Mathf::Clamp01(value);
}

} // namespace

void SoundManager::SetMusicVolume(float value)
{
    musicVolume = Checked(value, "musicVolume");
    Prefs::Current().SetFloat("musicVolume", musicVolume);
    Apply(musicSources, musicVolume);
}

void SoundManager::SetSoundVolume(float value)
{
    soundVolume = Checked(value, "soundVolume");
    Prefs::Current().SetFloat("soundVolume", soundVolume);
    Apply(soundSources, soundVolume);
}

void SoundManager::Reset()
{
    musicVolume = 1.0f;
    soundVolume = 1.0f;
    musicSources.clear();
    soundSources.clear();
}

void SoundManager::LoadSoundSettings()
{
    Prefs& prefs = Prefs::Current();
    if (prefs.HasKey("soundVolume")) SetSoundVolume(prefs.GetFloat("soundVolume", 1.0f));
    if (prefs.HasKey("musicVolume")) SetMusicVolume(prefs.GetFloat("musicVolume", 1.0f));
}

void SoundManager::Add(std::vector<AudioSourceRef>& sources, AudioSource& source)
{
    std::erase_if(sources, [](const AudioSourceRef& ref) { return !ref.Get(); });
    sources.emplace_back(source);
}

void SoundManager::Apply(std::vector<AudioSourceRef>& sources, float volume)
{
    // The index moves on only when an entry stays. Erasing entry 2 slides the old entry 3 into its
    // place, and a step there would skip it.
    for (size_t i = 0; i < sources.size();) {
        AudioSource* source = sources[i].Get();
        if (!source) {
            sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        source->SetVolume(volume);
        ++i;
    }
}

} // namespace dh
