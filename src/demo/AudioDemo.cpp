/*
 * Plays two looping sources while stepping through the remaining clips as one-shots on a third.
 * Build creates the sources and stores them in the component, Awake collects the one-shot names
 * and registers the sources with SoundManager, and Update bends the engine pitch and runs the
 * effect timer.
 */
#include "demo/AudioDemo.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneCatalog.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_SCENE("audio_demo", AudioDemo::Build);

namespace {

AudioSource& LoopingSource(GameObject& parent, const char* name, const char* clip, AudioGroup group, float volume)
{
    GameObject& object = GameObject::Create(name, &parent);
    auto& source = object.AddComponent<AudioSource>();
    source.SetGroup(group);
    source.SetClip(AudioClips::Get(clip));
    source.SetLoop(true);
    source.SetVolume(volume);
    source.playOnAwake = true;
    return source;
}

bool IsLoopingSound(const std::string& name)
{
    return name.ends_with("Music") || name.ends_with("Loop") || name == "magnetHum" || name == "geyser";
}

} // namespace

void AudioDemo::Build(Scene& scene)
{
    GameObject& root = scene.CreateRoot("AudioDemo");
    auto& demo = root.AddComponent<AudioDemo>();
    demo.music = &LoopingSource(root, "Music", "levelMusic", AudioGroup::Music, 0.7f);
    demo.engine = &LoopingSource(root, "Engine", "engineLoop", AudioGroup::Effects, 0.5f);
    demo.effects = &GameObject::Create("Effects", &root).AddComponent<AudioSource>();
}

void AudioDemo::Awake()
{
    for (const std::string& name : AudioClips::Names()) {
        if (!IsLoopingSound(name)) effectNames.push_back(name);
    }
    if (music) SoundManager::musicSources.push_back(music);
    if (engine) SoundManager::soundSources.push_back(engine);
    if (effects) SoundManager::soundSources.push_back(effects);
}

// The pitch swings between 0.80 and 1.10 about every 4.2 seconds. The effect timer starts at 0, so
// the first effect is due at once.
void AudioDemo::Update()
{
    // Revs between idle and full throttle, as the car's speed would.
    if (engine) engine->SetPitch(0.95f + 0.15f * std::sin(Time::time * 1.5f));
    untilNextEffect -= Time::deltaTime;
    // The timer keeps falling while sound is off and nextEffect stays put, so the sequence resumes
    // where it stopped.
    if (untilNextEffect > 0.0f || !effects || effectNames.empty() || !SoundManager::IsSoundEnabled()) return;
    // Setting rather than adding the interval drops any overshoot, so a long frame plays one
    // effect, not several.
    untilNextEffect = effectInterval;
    effects->PlayOneShot(AudioClips::Get(effectNames[nextEffect]), 0.8f);
    nextEffect = (nextEffect + 1) % effectNames.size();
}

} // namespace dh
