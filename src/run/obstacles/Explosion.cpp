/*
 * Runs a barrel's blast from one call. Explode hides the picture, plays the sound and hands each
 * body found in the circle to Blast, then leaves two routines running: one plays the particles a
 * frame later, the other switches the object off afterwards. Blast chooses the effect by layer
 * first and by component after that; AddExplosionForce does the physical push. A derived class
 * supplies the parts through BuildParts and sets layerMask before the first blast, as FlyingBarrel
 * does in Awake and Start.
 */
#include "run/obstacles/Explosion.h"

#include <algorithm>
#include <cmath>

#include "core/Layers.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"
#include "run/CameraShake.h"
#include "run/obstacles/BarrelBalloon.h"
#include "vehicle/CarController.h"
#include "zombies/Zombie.h"
#include "zombies/ZombieBalloon.h"

namespace dh {

namespace {

constexpr Vector2 barrelSize{0.9f, 1.2f};   // the barrel pictures' own size

ParticleSystem& MakeBlastEffect(GameObject& owner)
{
    GameObject& blast = GameObject::Create("Blast", &owner);
    auto& particles = blast.AddComponent<ParticleSystem>();
    particles.loop = false;
    particles.playOnAwake = false;
    // With no continuous rate, the two bursts are the whole emission: 36 + 18 = 54 puffs. The last
    // ones start at 0.05 s and live at most 0.9 s, so they are gone by 0.95 s, within the 1.2 s
    // that DisappearAfterBlast waits.
    particles.duration = 1.2f;
    particles.rateOverTime = 0.0f;
    particles.bursts = {{0.0f, 36}, {0.05f, 18}};
    particles.startLifetime = {0.35f, 0.9f};
    particles.startSpeed = {2.5f, 9.0f};
    particles.startSize = {0.7f, 1.7f};
    particles.sizeOverLifetime = {1.0f, 2.4f};
    particles.spread = 360.0f;
    particles.shapeRadius = 0.4f;
    particles.drag = 2.5f;
    particles.gravityModifier = -0.15f;
    particles.startColor = Gradient::Between(Color::FromHex(0xFFF4B0), Color::FromHex(0xFF6A1F));
    particles.colorOverLifetime = Gradient::Between(Color::White(), Color::FromHex(0x4A4036, 0.0f));
    particles.spriteName = "fx/puff";
    particles.sortingLayer = Renderer::Effects;
    return particles;
}

} // namespace

void Explosion::ReadProperties(PropertyReader& reader)
{
    reader.Ref("spriteRenderer", spriteRenderer);
    reader.Ref("boxCollider2D", boxCollider2D);
    reader.Ref("rigidBody", rigidBody);
    AuthoredValues::ReadPositive(reader, "explosionImpuls", explosionImpuls);
    AuthoredValues::ReadNonNegative(reader, "force", force);
    // AddExplosionForce divides by this radius, so it must not be zero.
    AuthoredValues::ReadPositive(reader, "radius", radius);
    AuthoredValues::ReadNonNegative(reader, "upliftModifer", upliftModifer);
    AuthoredValues::ReadNonNegative(reader, "rotateForceModifier", rotateForceModifier);
    reader.Read("doSlowMotion", doSlowMotion);
    reader.Read("doCameraShake", doCameraShake);
}

void Explosion::Awake() { pushed.reserve(32); }

uint32_t Explosion::BlastLayers()
{
    return Layers::Mask(Layers::CAR, Layers::OBSTACLE, Layers::ZOMBIE, Layers::CONTAINER, Layers::WRECK);
}

// A part already referenced keeps its own settings, so sprite and hanging affect just the parts
// made here.
void Explosion::BuildParts(const char* sprite, bool hanging)
{
    GameObject& self = gameObject();
    if (!spriteRenderer) {
        spriteRenderer = &self.AddComponent<SpriteRenderer>();
        spriteRenderer->SetSprite(sprite);
        spriteRenderer->sortingOrder = 4;
    }
    if (!rigidBody) {
        rigidBody = &self.AddComponent<Rigidbody2D>();
        rigidBody->SetBodyType(hanging ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    if (!boxCollider2D) {
        boxCollider2D = &self.AddComponent<BoxCollider2D>();
        boxCollider2D->SetSize(barrelSize);
    }
    if (!explosionParticles) explosionParticles = &MakeBlastEffect(self);
    if (!explosionAudioSource) {
        explosionAudioSource = &self.AddComponent<AudioSource>();
        explosionAudioSource->SetClip(AudioClips::Get("barrelExplosion"));
    }
}

void Explosion::InitExplosion(const std::function<void()>& callback)
{
    // Cleared before the blast, so a collision that arrives during it finds the barrel disarmed.
    doExplosion = false;
    Explode();
    if (callback) callback();
}

void Explosion::PlayBlastSound() const
{
    if (!explosionAudioSource || !SoundManager::IsSoundEnabled()) return;
    explosionAudioSource->SetVolume(SoundManager::SoundVolume());
    explosionAudioSource->SetPitch(Random::Range(0.8f, 1.3f));
    explosionAudioSource->Play();
}

void Explosion::Explode()
{
    if (doCameraShake && CameraShake::Instance()) CameraShake::Instance()->ShakeCamera();
    if (gameObject().activeInHierarchy()) StartCoroutine(StartParticlesNextFrame());
    // The disabled picture also marks the barrel as spent: FlyingBarrel tests it before arming or
    // detonating.
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    PlayBlastSound();

    const Vector3 centre = transform().position();
    pushed.clear();
    for (Collider2D* collider : Physics2D::OverlapCircleAll({centre.x, centre.y}, radius, layerMask)) {
        // Each body once, however many of its colliders the circle meets.
        Rigidbody2D* body = collider->attachedRigidbody();
        // Colliders without a body are passed over, and the barrel's own body is not thrown by its
        // own blast.
        if (!body || body == rigidBody || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        pushed.push_back(body);
        Blast(*body, body->gameObject());
    }
    if (gameObject().activeInHierarchy()) StartCoroutine(DisappearAfterBlast());
}

void Explosion::Blast(Rigidbody2D& body, const GameObject& hit)
{
    if (hit.layer == Layers::CAR) {
        const CarController* car = hit.GetComponentInParent<CarController>();
        // ArmorCoef scales the push: at 0.5 a force of 800 becomes 400. A CAR body without a
        // controller takes the full force.
        AddExplosionForce(body, force * (car ? car->ArmorCoef : 1.0f), radius, upliftModifer);
    } else if (hit.layer == Layers::ZOMBIE) {
        // Not normalised: the farther the zombie, the harder it is thrown.
        const Vector3 offset = hit.transform().position() - transform().position();
        // With force 800 a zombie 2 units to the right gets (1600, 0), one 10 units away (8000,
        // 0).
        if (Zombie* zombie = hit.GetComponentInParent<Zombie>()) zombie->HitZombie(Vector2{offset.x, offset.y} * force);
    } else if (auto* balloon = hit.GetComponent<BarrelBalloon>()) {
        balloon->Explode();
    } else if (auto* zombieBalloon = hit.GetComponent<ZombieBalloon>()) {
        zombieBalloon->DestroyBalloon();
    } else {
        AddExplosionForce(body, force, radius, upliftModifer);
    }
}

void Explosion::AddExplosionForce(Rigidbody2D& body, float explosionForce, float explosionRadius, float upliftModifier) const
{
    const Vector3 origin = transform().position();
    const Vector2 at = body.position();
    // The direction is normalised, so distance does not weaken this push.
    Vector2 push = (at - Vector2{origin.x, origin.y}).Normalized() * explosionForce;
    // Covers bodies less than 1 unit above the blast, level with it or below. With force 800,
    // modifier 0.55 and radius 11 the lift is 800 × (1 − 0.05) = 760, so a body straight to the
    // right ends up with a push of (800, 760).
    if (upliftModifer != 0.0f && origin.y > at.y - 1.0f) {
        push += Vector2::Up() * explosionForce * (1.0f - upliftModifier / explosionRadius);
        const CarController* car = body.GetComponent<CarController>();
        // A car's main body gets a further share that grows with its mass: at mass 20 it is 20 ×
        // 0.1 = 2 more pushes.
        if (car && car->body == &body) body.AddForce(push * body.mass() * 0.1f);
        // Comes on top of the push after this branch, so a body here gets two, a container one and
        // a half.
        body.AddForce(body.gameObject().layer == Layers::CONTAINER ? push * 0.5f : push);
    }
    body.AddForce(push);
    // Replaces the spin instead of adding to it; a magnitude has no sign, so bodies on either side
    // turn the same way.
    body.SetAngularVelocity(push.Magnitude() * rotateForceModifier);
}

Routine Explosion::StartParticlesNextFrame()
{
    co_await NextFrame();
    if (explosionParticles) explosionParticles->Play();
}

Routine Explosion::DisappearAfterBlast()
{
    // The object has to stay active while the effect runs, as the particles are its child; without
    // an effect the wait is 0.
    co_await WaitSeconds(explosionParticles ? explosionParticles->duration : 0.0f);
    gameObject().SetActive(false);
}

} // namespace dh
