/*
 * Takes a hanging barrel from unarmed to spent. Awake builds the missing parts and turns the
 * collider off, coming into view arms the barrel, and a collision or Detonate then shuts its
 * physics down and runs InitExplosion. Since doExplosion is false before arming as well as after
 * the blast, the enabled picture is what tells a fresh barrel from a spent one.
 */
#include "run/obstacles/FlyingBarrel.h"

#include "core/GameDataManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "quests/QuestManager.h"
#include "run/obstacles/BarrelBalloon.h"
#include "run/obstacles/LevelObjectPooler.h"

namespace dh {

void FlyingBarrel::ReadProperties(PropertyReader& reader)
{
    Explosion::ReadProperties(reader);
    reader.Ref("barrelBalloon", barrelBalloon);
}

void FlyingBarrel::Awake()
{
    Explosion::Awake();
    BuildParts("levels/barrel_red", true);
    // Unarmed and untouchable until it is seen.
    doExplosion = false;
    boxCollider2D->SetEnabled(false);
}

void FlyingBarrel::Start()
{
    layerMask = BlastLayers();
    // Read here and not in Awake, because the pooler publishes itself in its own Awake.
    const LevelObjectPooler* pools = LevelObjectPooler::I;
    if (GameDataManager::I && GameDataManager::I->LevelID() == 11 && pools && !pools->dirtyBarrelSprites.empty()) {
        spriteRenderer->SetSprite(pools->dirtyBarrelSprites[0]);
    }
}

void FlyingBarrel::OnBecameVisible()
{
    if (!spriteRenderer->enabled()) return;   // already blown
    boxCollider2D->SetEnabled(true);
    doExplosion = true;
}

void FlyingBarrel::OnCollisionEnter2D(const Collision2D&)
{
    if (!doExplosion) return;
    QuestManager::PotentionallyProgressedInQuest(1, {QuestManager::QuestTypes::BARRELS_3});
    // Physics goes off before the blast, so the hidden barrel neither blocks nor hits anything
    // while its effect plays out.
    boxCollider2D->SetEnabled(false);
    rigidBody->SetSimulated(false);
    if (barrelBalloon) barrelBalloon->DestroyBalloon();
    InitExplosion();
}

void FlyingBarrel::TurnOnRigidBody()
{
    // A repeated call on a barrel that is already falling changes nothing.
    if (rigidBody->bodyType() == RigidbodyType2D::Dynamic) return;
    rigidBody->SetBodyType(RigidbodyType2D::Dynamic);
    rigidBody->SetSimulated(true);
    rigidBody->SetGravityScale(2.0f);
}

void FlyingBarrel::TurnOffRigidBody()
{
    rigidBody->SetBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body ignores forces but still moves with its velocity, so leftover speed has to
    // go.
    rigidBody->SetVelocity({});
}

void FlyingBarrel::Detonate()
{
    if (!spriteRenderer->enabled()) return;   // already blown
    rigidBody->SetSimulated(false);
    boxCollider2D->SetEnabled(false);
    InitExplosion();
}

DH_REGISTER_COMPONENT(FlyingBarrel);

} // namespace dh
