#pragma once
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

class AudioSource;
class CircleCollider2D;
class FlyingZombie;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;

// The balloon a flying zombie floats under. The car popping it (or a blast) kills the
// zombie and pays for it; a zombie that dies otherwise lets its balloon rise away.
class ZombieBalloon : public Component {
public:
    SkeletonAnimation* skeletonAnimation = nullptr;
    FlyingZombie* zombie = nullptr;
    CircleCollider2D* circleCollider = nullptr;
    ParticleSystem* balloonPS = nullptr;
    Rigidbody2D* body = nullptr;
    AudioSource* audioSource = nullptr;
    std::vector<std::string> audioClips{"balloonPop1", "balloonPop2"};
    bool entered = false;

    void DestroyBalloon();
    void FlyAway();
    void StartAnimation();
    void StopAnimation();
    bool popped() const { return isPopped; }

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    Routine SwitchOffLater();
    void PlayPopSound();

    bool isPopped = false;
    bool flying = false;
};

} // namespace dh
