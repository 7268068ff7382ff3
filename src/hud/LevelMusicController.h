#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace dh {

class AudioSource;

// The run's music and every one-shot sound of a run, played by the volume settings: the
// music at 70 % of its setting, the one-shots only while sound is on.
class LevelMusicController : public Component {
public:
    static LevelMusicController* I;
    // Looping sources in the level (geysers, magnets) listen while active; raised when the
    // sound setting changes.
    static std::vector<const std::function<void()>*> OnSoundChanged;
    static void OnSoundChange();
    static constexpr const char* musicTweenId = "BGM";

    AudioSource* musicSource = nullptr;
    AudioSource* soundSource = nullptr;
    AudioClipPtr buttonClick, chestCollected, zombieRoar1, zombieRoar2, zombieDeath1, zombieDeath2, zombieSplat, shot1,
        shot2, coin1, waterDive, outOfFuel, redEyes, stageCompleted, popUp, doubleReward;

    // The last one-shot handed to the effects player and its volume factor.
    struct Played {
        const AudioClip* clip = nullptr;
        float volume = 0.0f;
        int count = 0;
    };
    const Played& LastPlayed() const { return lastPlayed; }

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void PlayBackgroundMusic();
    void UpdateMusicVolume();
    void FadeOutBackgroundMusic();
    void SetPitch(float pitch);
    // A random factor between 0.8 and 1.3 times the sound volume.
    static float SoundVolume();

    void PlayClickSound() { PlayEffect(buttonClick); }
    void PlayPopUpSound() { PlayEffect(popUp); }
    void PlayWaterDive() { PlayEffect(waterDive); }
    void PlayCoinSound() { PlayEffect(coin1); }
    void PlayRedEyes() { PlayEffect(redEyes); }
    void PlayStageCompleted() { PlayEffect(stageCompleted); }
    void PlayDoubleRewardSound() { PlayEffect(doubleReward); }
    void PlayChestCollected() { PlayEffect(chestCollected); }
    void PlayOutOfFuel();
    void PlayShotSound();
    void PlayZombieSplatSound();
    void PlayZombieDeathSound();
    void PlayZombieRoarSound();

    // The two-clip choice: a draw of 50 or more from 0 to 98 picks the second clip.
    static const AudioClipPtr& PickOne(const AudioClipPtr& first, const AudioClipPtr& second);

private:
    void PlayEffect(const AudioClipPtr& clip, float volumeFactor = 1.0f);
    void FadeMusicTo(float volume, float seconds);
    void FillDefaultClips();

    Played lastPlayed;
    bool registered = false;
};

} // namespace dh
