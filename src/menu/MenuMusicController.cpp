/*
 * Plays the menu's looping state of sound through two sources that register with SoundManager on
 * Awake. InitMusic sets both volumes and starts the music, and later volume changes go through
 * FadeMusicTo as tweens. Missing sources are tolerated throughout.
 */
#include "menu/MenuMusicController.h"

#include "core/SoundManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"

namespace dh {

DH_REGISTER_COMPONENT(MenuMusicController);

MenuMusicController* MenuMusicController::I = nullptr;

void MenuMusicController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("musicSource", musicSource);
    reader.Ref("soundSource", soundSource);
}

void MenuMusicController::Awake()
{
    // The first instance keeps the slot; OnDestroy empties it only for the instance that holds it.
    if (!I) I = this;
    if (musicSource) SoundManager::AddMusicSource(*musicSource);
    if (soundSource) SoundManager::AddSoundSource(*soundSource);
}

void MenuMusicController::OnDestroy()
{
    if (I == this) I = nullptr;
}

void MenuMusicController::InitMusic()
{
    // Music starts at the full setting and then eases to its share: with a setting of 0.5 it goes
    // from 0.5 to 0.35 in 0.6 seconds.
    if (musicSource) musicSource->SetVolume(SoundManager::musicVolume);
    if (soundSource) soundSource->SetVolume(SoundManager::soundVolume);
    PlayBackgroundMusic();
}

void MenuMusicController::PlayBackgroundMusic()
{
    if (!musicSource) return;
    WTween::Kill(TweenTag(musicTweenId));
    musicSource->Play();
    UpdateMusicVolume();
}

void MenuMusicController::UpdateMusicVolume() { FadeMusicTo(SoundManager::musicVolume * musicShare, 0.6f, true); }

// Only lowers the volume; the source is not stopped here, as it is in KillAllAudioTween.
void MenuMusicController::FadeOutBackgroundMusic() { FadeMusicTo(0.0f, 0.3f, false); }

void MenuMusicController::FadeMusicTo(float volume, float seconds, bool tagged)
{
    if (!musicSource) return;
    if (tagged) WTween::Kill(TweenTag(musicTweenId));
    // The lambdas capture the source, not this controller.
    AudioSource* music = musicSource;
    Tween tween = WTween::To([music] { return music->volume(); }, [music](float v) { music->SetVolume(v); }, volume, seconds)
                      .SetTarget(TweenTag(*music))
                      .SetUpdate(true);
    if (tagged) tween.SetId(musicTweenId);
}

void MenuMusicController::KillAllAudioTween()
{
    WTween::Kill(TweenTag(musicTweenId));
    if (soundSource && soundSource->isPlaying()) soundSource->Stop();
    if (musicSource && musicSource->isPlaying()) musicSource->Stop();
}

void MenuMusicController::PlayOneShot(std::string_view clip)
{
    // Checked before the lookup, so disabled sound fetches no clip.
    if (!soundSource || !SoundManager::IsSoundEnabled()) return;
    soundSource->PlayOneShot(AudioClips::Get(clip));
}

} // namespace dh
