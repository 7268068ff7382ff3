#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace dh {

class Scene;

// The audio_demo scene: the run music, the engine loop revving up and down, and every
// effect of the game in turn, so a headless run with the disk driver leaves a recording.
class AudioDemo : public Component {
public:
    static void Build(Scene& scene);

    void Awake() override;
    void Update() override;

    AudioSource* music = nullptr;
    AudioSource* engine = nullptr;
    AudioSource* effects = nullptr;
    float effectInterval = 0.4f;

private:
    std::vector<std::string> effectNames;
    size_t nextEffect = 0;
    float untilNextEffect = 0.0f;
};

} // namespace dh
