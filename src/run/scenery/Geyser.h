#pragma once
#include <functional>

#include "platform/scene/Component.h"

namespace dh {

class AudioSource;
class ParticleSystem;

// A jet of steam from the ground with a looping sound; it starts the first time it is seen
// and falls silent for good when the collector behind the view passes it.
class Geyser : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBecameVisible() override;

    void StartGeyser();
    void StopGeyserSound();
    void OnSoundChange();

    ParticleSystem* particles = nullptr;
    AudioSource* audioSource = nullptr;
    GameObject* geyser = nullptr;   // the whole geyser
    bool isPlaying = false;
    float height = 5.0f;

private:
    void FadeVolume(float to, std::function<void()> done);
    std::function<void()> soundListener;
};

} // namespace dh
