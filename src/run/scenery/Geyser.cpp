/*
 * Builds a particle jet and a looping sound on waking, and starts them the first time the geyser
 * becomes visible. Awake creates the parts that the other methods use without checking, and
 * isPlaying keeps a second sighting from starting it again. Volume changes run as tweens under one
 * tag, so they can be replaced or cancelled together. While enabled, the geyser also follows the
 * sound setting through a listener in a shared list.
 */
#include "run/scenery/Geyser.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "hud/LevelMusicController.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/tween/WTween.h"
#include "run/AuthoredValues.h"

namespace dh {

namespace {

constexpr float fadeSeconds = 0.3f;

ParticleSystem& MakeJet(GameObject& owner, float height)
{
    GameObject& jet = GameObject::Create("Jet", &owner);
    jet.transform().localPosition = {0.0f, 0.2f, 0.0f};
    auto& particles = jet.AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    particles.loop = true;
    particles.rateOverTime = 70.0f;
    particles.startLifetime = {0.7f, 1.1f};
    // Thrown up against gravity, it tops out at about the authored height.
    const float speed = std::sqrt(2.0f * 9.81f * height);
    // For a height of 5 the full speed is about 9.9, so particles leave at 7.9 to 9.9; the slowest
    // can climb to 0.8 squared of the height, about 3.2.
    particles.startSpeed = {speed * 0.8f, speed};
    particles.gravityModifier = 1.0f;
    particles.startSize = {0.35f, 0.8f};
    particles.sizeOverLifetime = {0.8f, 2.2f};
    particles.spread = 12.0f;
    particles.shapeRadius = 0.2f;
    particles.startColor = Gradient::Between(Color::FromHex(0xFFFFFF, 0.9f), Color::FromHex(0xBFE6FF, 0.8f));
    particles.colorOverLifetime = Gradient::Between(Color::White(), Color::FromHex(0xFFFFFF, 0.0f));
    particles.spriteName = "fx/puff";
    particles.sortingOrder = 6;
    return particles;
}

} // namespace

void Geyser::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadPositive(reader, "height", height);
}

void Geyser::Awake()
{
    geyser = &gameObject();
    auto& picture = gameObject().AddComponent<SpriteRenderer>();
    picture.SetSprite("levels/geyser");
    picture.sortingOrder = 5;
    particles = &MakeJet(gameObject(), height);
    audioSource = &gameObject().AddComponent<AudioSource>();
    audioSource->SetClip(AudioClips::Get("geyser"));
    audioSource->SetLoop(true);
    SoundManager::AddSoundSource(*audioSource);
    audioSource->SetVolume(SoundManager::SoundVolume());
    soundListener = [this] { OnSoundChange(); };
}

// The list holds the member's address, which lets OnDisable find the same entry; left behind, it
// would dangle once the geyser is gone.
void Geyser::OnEnable() { LevelMusicController::OnSoundChanged.push_back(&soundListener); }

void Geyser::OnDisable() { std::erase(LevelMusicController::OnSoundChanged, &soundListener); }

// The tween's callbacks hold raw pointers to the source and this object, so it must not outlive
// them.
void Geyser::OnDestroy() { WTween::Kill(TweenTag(*this)); }

void Geyser::OnBecameVisible()
{
    if (isPlaying) return;
    isPlaying = true;
    StartGeyser();
}

void Geyser::StartGeyser()
{
    particles->Play();
    if (!SoundManager::IsSoundEnabled()) return;
    audioSource->Play();
    FadeVolume(0.7f * SoundManager::SoundVolume(), {});
}

void Geyser::FadeVolume(float to, std::function<void()> done)
{
    // Two live fades would both write the volume on each step.
    WTween::Kill(TweenTag(*this));
    AudioSource* source = audioSource;
    Tween tween = WTween::To([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, to, fadeSeconds);
    tween.SetTarget(TweenTag(*this));
    if (done) tween.OnComplete(std::move(done));
}

void Geyser::StopGeyserSound()
{
    // Jet and sound stop only when the fade ends, 0.3 seconds later; switching the object off then
    // also unsubscribes the listener.
    FadeVolume(0.0f, [this] {
        particles->Stop();
        audioSource->Stop();
        geyser->SetActive(false);
    });
}

void Geyser::OnSoundChange()
{
    if (SoundManager::IsSoundEnabled()) {
        audioSource->Play();
    } else {
        audioSource->Stop();
    }
}

DH_REGISTER_COMPONENT(Geyser);

} // namespace dh
