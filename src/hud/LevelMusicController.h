#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace dh {

class AudioSource;

// The run's music and one-shot sounds, played by the volume settings. The full set of
// one-shots arrives with the run's sound work; the music and the car's water dive play now.
class LevelMusicController : public Component {
public:
    static LevelMusicController* I;
    static constexpr const char* musicTweenId = "BGM";
    // Looping sound sources (geysers) listen while active; raised when sound is switched.
    static std::vector<const std::function<void()>*> OnSoundChanged;
    static void OnSoundChange();

    AudioSource* musicSource = nullptr;
    AudioSource* soundSource = nullptr;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void PlayBackgroundMusic();
    void UpdateMusicVolume();
    void FadeOutBackgroundMusic();
    void SetPitch(float pitch);
    void PlayWaterDive() { PlayEffect("waterDive"); }
    void PlayChestCollected() { PlayEffect("chestCollected"); }
    void PlayOutOfFuel();
    void PlayShotSound();
    void PlayZombieSplatSound();
    void PlayZombieRoarSound();

private:
    void PlayEffect(std::string_view clip, float volumeFactor = 1.0f);
    void FadeMusicTo(float volume, float seconds);
};

} // namespace dh
