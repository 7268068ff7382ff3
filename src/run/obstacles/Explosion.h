#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;

// An explosive barrel's blast: it throws every body in its radius (twice when the body is
// not above the barrel), hurts zombies, pops balloons and may shake the camera.
class Explosion : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    // Disarms, explodes, then calls back.
    void InitExplosion(const std::function<void()>& callback = {});
    void Explode();
    void AddExplosionForce(Rigidbody2D& body, float explosionForce, float explosionRadius, float upliftModifier) const;
    // The layers a blast reaches: the car, obstacles, zombies, containers and wrecks.
    static uint32_t BlastLayers();

    SpriteRenderer* spriteRenderer = nullptr;
    ParticleSystem* explosionParticles = nullptr;
    BoxCollider2D* boxCollider2D = nullptr;
    Rigidbody2D* rigidBody = nullptr;
    AudioSource* explosionAudioSource = nullptr;
    float explosionImpuls = 6.0f;
    float force = 800.0f;
    float radius = 11.0f;
    float upliftModifer = 0.55f;
    float rotateForceModifier = 1.0f;
    bool doSlowMotion = false;
    bool doCameraShake = false;
    bool doExplosion = true;
    uint32_t layerMask = 0;

protected:
    // The barrel's own picture, collider, body, blast effect and sound, made where the
    // template has none.
    void BuildParts(const char* sprite, bool hanging);

private:
    void PlayBlastSound() const;
    void Blast(Rigidbody2D& body, const GameObject& hit);
    Routine StartParticlesNextFrame();
    Routine DisappearAfterBlast();

    std::vector<const Rigidbody2D*> pushed;   // bodies reached by the current blast
};

} // namespace dh
