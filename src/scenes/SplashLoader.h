#pragma once
#include "platform/scene/Component.h"

namespace dh {

class AudioSource;
class SceneLoader;
class UIImage;

// The first scene: sets the language, the tutorial-phase reset, frame rate and physics
// step, plays the studio logo and loads the tutorial (first start) or the menu.
class SplashLoader : public Component {
public:
    static constexpr int lowMemoryFrameRate = 30;
    static constexpr int frameRate = 60;
    static constexpr int highMemoryMB = 3500;
    static constexpr float physicsStep = 0.016666668f;

    SceneLoader* sceneLoader = nullptr;
    UIImage* logo = nullptr;
    AudioSource* audioSource = nullptr;

    static int FrameRateForMemory(int systemMemoryMB);

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;

private:
    Routine LogoAnimation();
    void LoadFirstScene(bool showTutorial);
};

} // namespace dh
