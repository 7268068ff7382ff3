/*
 * Runs a pooled beam segment through resting, falling and broken, then back to resting. Fall sets
 * `isActivated`; Break swaps it for `isDestroyed` and scatters the shards, which report back
 * through AddDestroyedPart. ResetCrate ends the cycle from any state by switching the object off
 * and restoring its shards, body, layer and flags.
 */
#include "run/obstacles/BrokenBeamCrate.h"

#include "core/Layers.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/obstacles/BrokenBeamShard.h"

namespace dh {

void BrokenBeamCrate::ReadProperties(PropertyReader& reader)
{
    reader.Ref("spriteRenderer", spriteRenderer);
    reader.Ref("rb2D", rb2D);
    reader.Ref("boxColl2D", boxColl2D);
    reader.RefList("brokenBeamShards", brokenBeamShards);
    reader.Ref("audioSource", audioSource);
}

void BrokenBeamCrate::Awake()
{
    audiClips = {AudioClips::Get("beamFall"), AudioClips::Get("beamBreak")};
}

void BrokenBeamCrate::Start()
{
    // Must record the shards before the first break moves them, as ResetCrate restores this
    // layout.
    shards.Record(brokenBeamShards);
    shardsCount = static_cast<int32_t>(brokenBeamShards.size());
}

void BrokenBeamCrate::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!collision.collider) return;
    const int otherLayer = collision.collider->gameObject().layer;
    // Touching decor sends the crate back whatever its state, so this comes before the
    // `isDestroyed` test.
    if (otherLayer == Layers::DECOR) {
        ResetCrate();
        return;
    }
    if (isDestroyed) return;
    // A wreck breaks a falling crate at any speed; other contacts must exceed `brakeForce`. With a
    // force of 10, a hit at (8, -12) has a speed of about 14.4, so the crate breaks and its shards
    // get (4, -6).
    if (isActivated && (collision.relativeVelocity.Magnitude() > brakeForce || otherLayer == Layers::WRECK)) {
        Break(collision.relativeVelocity * 0.5f);
        return;
    }
    if (!isActivated && otherLayer == Layers::CAR) Fall();
}

// Switched off with shards still flying (the collector passed it): it goes back whole.
void BrokenBeamCrate::OnDisable()
{
    if (isDestroyed) ResetCrate();
}

void BrokenBeamCrate::OnBecameInvisible()
{
    // A broken crate has `isActivated` cleared, so losing sight of it does not call its shards
    // back early.
    if (isActivated) ResetCrate();
}

void BrokenBeamCrate::Fall()
{
    isActivated = true;
    // Falling, it no longer holds the car: the car drives on through the debris.
    gameObject().layer = Layers::CRATEPART;
    if (SoundManager::IsSoundEnabled() && audioSource) audioSource->PlayOneShot(audiClips[0], Random::Range(0.5f, 0.7f));
    rb2D->SetBodyType(RigidbodyType2D::Dynamic);
    rb2D->WakeUp();
}

void BrokenBeamCrate::Break(Vector2 force)
{
    isDestroyed = true;
    spriteRenderer->SetEnabled(false);
    boxColl2D->SetEnabled(false);
    isActivated = false;
    if (SoundManager::IsSoundEnabled() && audioSource) audioSource->PlayOneShot(audiClips[1], Random::Range(0.3f, 0.4f));
    rb2D->SetBodyType(RigidbodyType2D::Kinematic);
    rb2D->SetVelocity({});
    for (BrokenBeamShard* shard : brokenBeamShards) {
        // Each shard is switched on first, so that the push reaches an active object.
        shard->gameObject().SetActive(true);
        shard->AddForce(force);
    }
    // Without shards no AddDestroyedPart call would ever come, so the crate resets itself here.
    if (brokenBeamShards.empty()) ResetCrate();
}

void BrokenBeamCrate::AddDestroyedPart()
{
    ++destroyedParts;
    // With three shards, the third report resets the crate.
    if (destroyedParts >= shardsCount) ResetCrate();
}

void BrokenBeamCrate::ResetCrate()
{
    // Switching off runs OnDisable, which calls back in here while `isDestroyed` is still set; the
    // activeSelf test guards against switching off an object that is already off.
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    destroyedParts = 0;
    transform().localRotation = 0.0f;
    shards.Restore(brokenBeamShards);
    for (BrokenBeamShard* shard : brokenBeamShards) shard->Recall();
    rb2D->Sleep();
    rb2D->SetVelocity({});
    rb2D->SetAngularVelocity(0.0f);
    rb2D->SetBodyType(RigidbodyType2D::Kinematic);
    boxColl2D->SetEnabled(true);
    spriteRenderer->SetEnabled(true);
    // A crate back in its pool must be able to hold the car, fall and break again.
    gameObject().layer = Layers::BROKENBEAMCRATE;
    isDestroyed = false;
    isActivated = false;
}

DH_REGISTER_COMPONENT(BrokenBeamCrate);

} // namespace dh
