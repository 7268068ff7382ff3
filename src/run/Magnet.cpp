/*
 * Shows the magnet and ties its looping hum to being in view and to the sound setting. Awake
 * prepares the audio source, visibility changes fade it in or out, and a listener starts or stops
 * it when the setting changes.
 */
#include "run/Magnet.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "hud/LevelMusicController.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"

namespace dh {

LevelLook Magnet::Look() const { return {"levels/magnet", {2.0f, 1.2f}, Color::White()}; }

DH_REGISTER_COMPONENT(Magnet);

void Magnet::ReadProperties(PropertyReader& reader) { reader.Ref("audioSource", audioSource); }

void Magnet::Awake()
{
    LevelPlaceholder::Awake();
    // A source assigned in the scene keeps its own clip and looping.
    if (!audioSource) {
        audioSource = &gameObject().AddComponent<AudioSource>();
        audioSource->SetClip(AudioClips::Get("magnetHum"));
        audioSource->SetLoop(true);
    }
    SoundManager::AddSoundSource(*audioSource);
    audioSource->SetVolume(SoundManager::SoundVolume());
    soundListener = [this] { OnSoundChange(); };
}

// The list holds the address of this member, so OnDisable must take it out before the magnet is
// destroyed.
void Magnet::OnEnable() { LevelMusicController::OnSoundChanged.push_back(&soundListener); }

void Magnet::OnDisable() { std::erase(LevelMusicController::OnSoundChanged, &soundListener); }

void Magnet::OnSoundChange()
{
    if (SoundManager::IsSoundEnabled()) {
        audioSource->Play();
    } else {
        audioSource->Stop();
    }
}

void Magnet::FadeTo(float volume, bool stopAtEnd)
{
    AudioSource* source = audioSource;
    // Ends a fade still running on this source, so two fades never pull its volume in different
    // directions.
    WTween::Kill(TweenTag(*source));
    Tween fade = WTween::To([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, volume, 0.3f)
                     .SetTarget(TweenTag(*source));
    if (stopAtEnd) fade.OnComplete([source] { source->Stop(); });
}

void Magnet::OnBecameVisible()
{
    if (!SoundManager::IsSoundEnabled()) return;
    audioSource->Play();
    // A sound volume of 0.5 fades to 0.35.
    FadeTo(SoundManager::SoundVolume() * 0.7f, false);
}

void Magnet::OnBecameInvisible() { FadeTo(0.0f, true); }

} // namespace dh
