/*
 * Plays the level's music and sound effects through two audio sources, with the clips filled in by
 * name. Awake publishes the shared instance, fills the clips and registers the sources with
 * SoundManager; Init then sets the volumes and starts the music. Music volume changes after that
 * go through FadeMusicTo, which keeps one fade alive at a time. Effects end in PlayEffect, where
 * the sound setting is checked.
 */
#include "hud/LevelMusicController.h"

#include <utility>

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
// Holds pointers and not copies, so a listed function must stay alive until it is taken out.
std::vector<const std::function<void()>*> LevelMusicController::OnSoundChanged;

namespace {

// Each clip field and the sound it plays unless the scene names another.
template <class F> void ForEachClip(LevelMusicController& m, F&& visit)
{
    // A clip field needs a row here to be read from the scene and given a default; the name serves
    // as both property key and default sound.
    std::pair<const char*, AudioClipPtr*> clips[] = {
        {"buttonClick", &m.buttonClick},       {"chestCollected", &m.chestCollected}, {"zombieRoar1", &m.zombieRoar1},
        {"zombieRoar2", &m.zombieRoar2},       {"zombieDeath1", &m.zombieDeath1},     {"zombieDeath2", &m.zombieDeath2},
        {"zombieSplat", &m.zombieSplat},       {"shot1", &m.shot1},                   {"shot2", &m.shot2},
        {"coin1", &m.coin1},                   {"waterDive", &m.waterDive},           {"outOfFuel", &m.outOfFuel},
        {"redEyes", &m.redEyes},               {"stageCompleted", &m.stageCompleted}, {"popUp", &m.popUp},
        {"doubleReward", &m.doubleReward}};
    for (auto& [name, clip] : clips) visit(name, *clip);
}

} // namespace

void LevelMusicController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("musicSource", musicSource);
    reader.Ref("soundSource", soundSource);
    ForEachClip(*this, [&reader](const char* name, AudioClipPtr& clip) { AudioClips::Read(reader, name, clip); });
}

void LevelMusicController::Awake()
{
    // The first instance keeps the place. OnDestroy clears it only for its holder, so a second
    // controller going away does not unset the first.
    if (!I) I = this;
    FillDefaultClips();
    if (musicSource) SoundManager::AddMusicSource(*musicSource);
    if (soundSource) SoundManager::AddSoundSource(*soundSource);
}

void LevelMusicController::OnDestroy()
{
    if (I == this) I = nullptr;
}

void LevelMusicController::FillDefaultClips()
{
    ForEachClip(*this, [](const char* name, AudioClipPtr& clip) {
        // Clips the scene has already set are kept.
        if (!clip) clip = AudioClips::Get(name);
    });
}

void LevelMusicController::Init()
{
    if (musicSource) musicSource->SetVolume(SoundManager::MusicVolume());
    if (soundSource) soundSource->SetVolume(SoundManager::SoundVolume());
    PlayBackgroundMusic();
}

void LevelMusicController::FadeMusicTo(float volume, float seconds)
{
    if (!musicSource) return;
    // An earlier fade would go on writing the volume against the new one, so it is ended first.
    // The new fade starts from the current volume, wherever the old one stopped.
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
    // Music settles at 70% of the setting: after Init with a setting of 1.0, it glides from 1.0 to
    // 0.7.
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

void LevelMusicController::OnSoundChange()
{
    // A copy: a listener may leave while it is told.
    const std::vector<const std::function<void()>*> listeners = OnSoundChanged;
    for (const auto* listener : listeners) (*listener)();
}

// Varies the loudness so repeated effects sound less alike: a setting of 0.5 gives between 0.4 and
// 0.65.
float LevelMusicController::SoundVolume() { return Random::Range(0.8f, 1.3f) * SoundManager::SoundVolume(); }

const AudioClipPtr& LevelMusicController::PickOne(const AudioClipPtr& first, const AudioClipPtr& second)
{
    // A draw of 50 or more takes the second clip and a lower one the first, so the two come up
    // about equally often.
    return Random::Range(0, 99) >= 50 ? second : first;
}

void LevelMusicController::PlayOutOfFuel()
{
    // Silent once the run is lost or the low fuel warning has gone, even if the call comes late.
    if (!LevelController::gameLost && LevelController::I && LevelController::I->showingLowFuel) PlayEffect(outOfFuel);
}

void LevelMusicController::PlayShotSound() { PlayEffect(PickOne(shot1, shot2), SoundVolume() + 0.1f); }
void LevelMusicController::PlayZombieSplatSound() { PlayEffect(zombieSplat, SoundVolume() + 0.1f); }
void LevelMusicController::PlayZombieDeathSound() { PlayEffect(PickOne(zombieDeath1, zombieDeath2), SoundVolume()); }
// The roar has a fixed factor, without the random spread the other zombie sounds get.
void LevelMusicController::PlayZombieRoarSound() { PlayEffect(PickOne(zombieRoar1, zombieRoar2), 0.25f); }

void LevelMusicController::PlayEffect(const AudioClipPtr& clip, float volumeFactor)
{
    if (!soundSource || !clip || !SoundManager::IsSoundEnabled()) return;
    soundSource->PlayOneShot(clip, volumeFactor);
    // Reached only when a clip was sent to the source. The count tells two plays of the same clip
    // apart.
    lastPlayed = {clip.get(), volumeFactor, lastPlayed.count + 1};
}

} // namespace dh
