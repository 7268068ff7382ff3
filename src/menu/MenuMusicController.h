#pragma once
#include <string_view>

#include "platform/scene/Component.h"

namespace dh {

class AudioSource;

// The menu's background music and its one-shot interface sounds, both following the
// volume settings. Every menu screen plays its sounds through here.
class MenuMusicController : public Component {
public:
    static MenuMusicController* I;
    static constexpr const char* musicTweenId = "BGM";
    // Menu music plays at this share of the music setting.
    static constexpr float musicShare = 0.7f;

    AudioSource* musicSource = nullptr;
    AudioSource* soundSource = nullptr;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    void InitMusic();
    void PlayBackgroundMusic();
    void UpdateMusicVolume();
    void FadeOutBackgroundMusic();
    void KillAllAudioTween();

    void PlayClickSound() { PlayOneShot("buttonClick"); }
    void PlayPopUpSound() { PlayOneShot("popUp"); }
    void PlayKatchingSound() { PlayOneShot("katching"); }
    void PlayCoinSound() { PlayOneShot("coin1"); }
    void PlayDrillSound() { PlayOneShot("drill"); }
    void PlayLockUnlockSound() { PlayOneShot("lockUnlock"); }
    void PlayPlachtaSound() { PlayOneShot("plachta"); }
    void PlayCarDropSound() { PlayOneShot("carDrop"); }
    void PlayMapCheckpointSound() { PlayOneShot("mapCheckpoint"); }
    void PlayChestClaimReward() { PlayOneShot("chestRewardClaim"); }

    // The null-safe way for menu screens to reach the sounds.
    static void Click() { if (I) I->PlayClickSound(); }
    static void ClickAndPopUp()
    {
        if (!I) return;
        I->PlayClickSound();
        I->PlayPopUpSound();
    }

private:
    void PlayOneShot(std::string_view clip);
    void FadeMusicTo(float volume, float seconds, bool tagged);
};

} // namespace dh
