#pragma once
#include <functional>

#include "run/LevelPlaceholder.h"

namespace dh {

class AudioSource;

// A crane magnet with a looping hum that plays only while it is in view and sound is on.
class Magnet : public LevelPlaceholder {
public:
    AudioSource* audioSource = nullptr;

    LevelLook Look() const override;
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    void OnSoundChange();
    void FadeTo(float volume, bool stopAtEnd);

    std::function<void()> soundListener;
};

} // namespace dh
