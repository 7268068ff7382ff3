/*
 * Builds a balloon in code and pops it in one of two ways: the car's touch frees the barrel below,
 * while a call to Explode detonates it. Both go through DestroyBalloon, which sets `destroyed`,
 * plays sound and particles and later switches the object off. Until then visibility drives the
 * collider and the bobbing through Float. Nothing here clears `destroyed`, so a balloon pops once.
 */
#include "run/obstacles/BarrelBalloon.h"

#include "core/Layers.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "presentation/LevitateOnY.h"
#include "run/obstacles/FlyingBarrel.h"

namespace dh {

namespace {

// Makes the effect as a child of the balloon. The emission rate is zero, so the particles come
// from a single burst of 24 at the start, and nothing shows until DestroyBalloon calls Play.
ParticleSystem& MakePopEffect(GameObject& owner)
{
    GameObject& pop = GameObject::Create("Pop", &owner);
    auto& particles = pop.AddComponent<ParticleSystem>();
    particles.loop = false;
    particles.playOnAwake = false;
    particles.duration = 0.6f;
    particles.rateOverTime = 0.0f;
    particles.bursts = {{0.0f, 24}};
    particles.startLifetime = {0.25f, 0.5f};
    particles.startSpeed = {3.0f, 7.0f};
    particles.startSize = {0.12f, 0.3f};
    particles.spread = 360.0f;
    particles.gravityModifier = 0.6f;
    particles.startColor = Gradient::Between(Color::FromHex(0xE85D9C), Color::FromHex(0xFFFFFF));
    particles.spriteName = "fx/spark";
    particles.sortingLayer = Renderer::Effects;
    return particles;
}

} // namespace

void BarrelBalloon::ReadProperties(PropertyReader& reader)
{
    reader.Ref("flyingBarrel", flyingBarrel);
}

void BarrelBalloon::Awake()
{
    GameObject& self = gameObject();
    // On the obstacle layer so that blasts reach it.
    self.layer = Layers::OBSTACLE;
    meshRenderer = &self.AddComponent<SpriteRenderer>();
    meshRenderer->SetSprite("levels/balloon");
    meshRenderer->color = Color::FromHex(0xE85D9C);
    meshRenderer->sortingOrder = 3;
    auto& body = self.AddComponent<Rigidbody2D>();
    // Kinematic, so gravity does not pull the balloon down and LevitateOnY can move it.
    body.SetBodyType(RigidbodyType2D::Kinematic);
    capsuleCollider2D = &self.AddComponent<CapsuleCollider2D>();
    capsuleCollider2D->SetSize({1.2f, 1.6f});
    capsuleCollider2D->SetOffset({0.0f, 0.1f});
    capsuleCollider2D->SetTrigger(true);
    capsuleCollider2D->SetEnabled(false);   // until it comes into view
    balloonPS = &MakePopEffect(self);
    audioSource = &self.AddComponent<AudioSource>();
    audioClips = {AudioClips::Get("balloonPop1"), AudioClips::Get("balloonPop2")};
    levitateOnY = &self.AddComponent<LevitateOnY>();
    levitateOnY->movingDistanceY = 0.25f;
    levitateOnY->movingSpeed = 1.3f;
}

void BarrelBalloon::OnTriggerEnter2D(Collider2D& other)
{
    // `destroyed` has to be tested before DestroyBalloon, which sets it; a later contact must not
    // release the barrel again.
    if (destroyed || other.gameObject().layer != Layers::CAR) return;
    DestroyBalloon();
    if (flyingBarrel) flyingBarrel->TurnOnRigidBody();
}

void BarrelBalloon::Explode()
{
    if (destroyed) return;
    DestroyBalloon();
    if (flyingBarrel) flyingBarrel->Detonate();
}

void BarrelBalloon::DestroyBalloon()
{
    if (destroyed) return;
    destroyed = true;
    if (SoundManager::IsSoundEnabled() && audioSource && audioClips.size() > 1) {
        // Every pop but the last one.
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(audioClips.size()) - 1));
        audioSource->PlayOneShot(audioClips[pick], Random::Range(0.9f, 1.2f));
    }
    if (levitateOnY) levitateOnY->StopMoving();
    if (meshRenderer) meshRenderer->SetEnabled(false);
    if (balloonPS) balloonPS->Play();
    // With the collider off, the popped balloon gets no more contacts while its particles play
    // out.
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    if (gameObject().activeInHierarchy()) StartCoroutine(DeactivateAfterPop());
}

Routine BarrelBalloon::DeactivateAfterPop()
{
    // The particles belong to a child, so switching the balloon off at once would cut them short.
    // The burst comes at 0 s and its particles live 0.5 s at most, so the 0.6 s duration outlasts
    // them.
    co_await WaitSeconds(balloonPS ? balloonPS->duration : 0.0f);
    gameObject().SetActive(false);
}

// Ties the collider and the bobbing to visibility, so the car can pop the balloon only while it is
// in view. A popped balloon is left alone; otherwise coming into view would turn its collider back
// on.
void BarrelBalloon::Float(bool on)
{
    if (destroyed) return;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(on);
    if (!levitateOnY) return;
    if (on) {
        levitateOnY->StartMoving();
    } else {
        levitateOnY->StopMoving();
    }
}

void BarrelBalloon::OnBecameVisible() { Float(true); }
void BarrelBalloon::OnBecameInvisible() { Float(false); }

DH_REGISTER_COMPONENT(BarrelBalloon);

} // namespace dh
