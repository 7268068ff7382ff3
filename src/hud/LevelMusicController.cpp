#include "hud/LevelMusicController.h"

#include "core/SoundManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/random/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"
#include "run/LevelController.h"

namespace dh {

DH_REGISTER_COMPONENT(LevelMusicController);

LevelMusicController* LevelMusicController::I = nullptr;
std::vector<const std::function<void()>*> LevelMusicController::OnSoundChanged;

void LevelMusicController::OnSoundChange()
{
    // A copy: a listener may leave while it is told.
    const std::vector<const std::function<void()>*> listeners = OnSoundChanged;
    for (const auto* listener : listeners) (*listener)();
}

void LevelMusicController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("musicSource", musicSource);
    reader.Ref("soundSource", soundSource);
}

void LevelMusicController::Awake()
{
    if (!I) I = this;
}

void LevelMusicController::OnDestroy()
{
    if (I == this) I = nullptr;
}

void LevelMusicController::Init()
{
    if (musicSource) {
        musicSource->SetVolume(SoundManager::MusicVolume());
        SoundManager::musicSources.emplace_back(*musicSource);
    }
    if (soundSource) {
        soundSource->SetVolume(SoundManager::SoundVolume());
        SoundManager::soundSources.emplace_back(*soundSource);
    }
    PlayBackgroundMusic();
}

void LevelMusicController::FadeMusicTo(float volume, float seconds)
{
    if (!musicSource) return;
    WTween::Kill(TweenTag(musicTweenId));
    AudioSource* music = musicSource;
    WTween::To([music] { return music->volume(); }, [music](float v) { music->SetVolume(v); }, volume, seconds)
        .SetId(musicTweenId)
        .SetTarget(TweenTag(*music))
        .SetUpdate(true);
}

void LevelMusicController::PlayBackgroundMusic()
{
    if (!musicSource) return;
    WTween::Kill(TweenTag(musicTweenId));
    musicSource->Play();
    FadeMusicTo(SoundManager::MusicVolume() * 0.7f, 0.6f);
}

void LevelMusicController::UpdateMusicVolume() { FadeMusicTo(SoundManager::MusicVolume() * 0.7f, 0.6f); }

void LevelMusicController::FadeOutBackgroundMusic() { FadeMusicTo(0.0f, 0.3f); }

void LevelMusicController::SetPitch(float pitch)
{
    if (!soundSource) return;
    soundSource->SetPitch(pitch);
    if (musicSource) musicSource->SetPitch(pitch);
}

void LevelMusicController::PlayShotSound() { PlayEffect(Random::Range(0, 2) == 0 ? "shot1" : "shot2"); }

void LevelMusicController::PlayOutOfFuel()
{
    if (!LevelController::gameLost && LevelController::I && LevelController::I->showingLowFuel) PlayEffect("outOfFuel");
}

void LevelMusicController::PlayZombieSplatSound() { PlayEffect("zombieSplat", 1.1f); }

// Quieter than the rest: many zombies come into view.
void LevelMusicController::PlayZombieRoarSound() { PlayEffect(Random::Range(0, 99) >= 50 ? "zombieRoar2" : "zombieRoar1", 0.25f); }

void LevelMusicController::PlayEffect(std::string_view clip, float volumeFactor)
{
    if (!soundSource || !SoundManager::IsSoundEnabled()) return;
    soundSource->PlayOneShot(AudioClips::Get(clip), volumeFactor);
}

} // namespace dh
