#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace dh {

class AudioSource;
class CapsuleCollider2D;
class FlyingBarrel;
class LevitateOnY;
class ParticleSystem;
class SpriteRenderer;

// The balloon a flying barrel hangs from: the car touching it drops the barrel, a blast
// reaching it sets the barrel off.
class BarrelBalloon : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    void Explode();
    void DestroyBalloon();

    LevitateOnY* levitateOnY = nullptr;
    FlyingBarrel* flyingBarrel = nullptr;
    CapsuleCollider2D* capsuleCollider2D = nullptr;
    ParticleSystem* balloonPS = nullptr;
    SpriteRenderer* meshRenderer = nullptr;
    AudioSource* audioSource = nullptr;
    std::vector<AudioClipPtr> audioClips;
    bool destroyed = false;

private:
    void Float(bool on);
    Routine DeactivateAfterPop();
};

} // namespace dh
