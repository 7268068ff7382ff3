/*
 * Sets off an explosive barrel on a hard hit or a saw contact and arms it again each time it is
 * enabled. OnEnable turns the collider, body and picture back on and sets `doExplosion`, which the
 * collision handler requires. A hit takes the barrel out of the physics, starts the inherited
 * explosion and reports to the quests.
 */
#include "run/obstacles/Barrel.h"

#include "core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "quests/QuestManager.h"
#include "run/AuthoredValues.h"

namespace dh {

void Barrel::ReadProperties(PropertyReader& reader)
{
    Explosion::ReadProperties(reader);
    int raw = static_cast<int>(type);
    // The names stand in BarrelType's order, because the number is cast straight back to the enum.
    AuthoredValues::ReadNamed(reader, "barrelType", {"Red", "Green", "RedAndGreen", "Fire"}, raw);
    type = static_cast<BarrelType>(raw);
    reader.Ref("fireParticles", fireParticles);
}

void Barrel::Awake()
{
    Explosion::Awake();
    BuildParts("levels/barrel_red", false);
}

void Barrel::OnEnable()
{
    layerMask = BlastLayers();
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    if (rigidBody) rigidBody->SetSimulated(true);
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    if (fireParticles) fireParticles->Play();
    doExplosion = true;
}

void Barrel::OnCollisionEnter2D(const Collision2D& collision)
{
    if (!doExplosion || !collision.collider) return;
    const bool saw = collision.collider->gameObject().layer == Layers::CIRCULAR;
    // The saw skips the speed test; other contacts must be faster than `explosionImpuls`, and an
    // equal speed is not enough.
    if (!saw && collision.relativeVelocity.Magnitude() <= explosionImpuls) return;
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    if (rigidBody) {
        rigidBody->Sleep();
        rigidBody->SetSimulated(false);
    }
    InitExplosion();
    QuestManager::PotentionallyProgressedInQuest(1, {QuestManager::QuestTypes::BARRELS_1});
    // A green barrel counts for both quests.
    if (type == BarrelType::Green) QuestManager::PotentionallyProgressedInQuest(1, {QuestManager::QuestTypes::BARRELS_2});
    if (type == BarrelType::Fire && fireParticles) fireParticles->Stop();
}

DH_REGISTER_COMPONENT(Barrel);

} // namespace dh
