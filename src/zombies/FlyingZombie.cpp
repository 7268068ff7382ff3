/*
 * Floats a zombie by removing its gravity and letting a levitation component move it while it is
 * in view. The balloon is an optional scene reference, started and stopped alongside. Both death
 * paths of the base call StopMovement, which ends the floating and sends the balloon off.
 */
#include "zombies/FlyingZombie.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "presentation/LevitateOnY.h"
#include "zombies/ZombieBalloon.h"

namespace dh {

FlyingZombie::FlyingZombie()
    : Zombie({ZombieType::Small, "flying_zombie", 2, {}, static_cast<int>(GameData::ZombieCoinsIndexes::HangingZombie),
              {0.7f, 1.8f}, 0.35f, Layers::ZOMBIEBONE, false})
{
    setRandomSkin = false;
    startAnimation = "Fly";
}

void FlyingZombie::ReadKindProperties(PropertyReader& reader) { reader.Ref("zombieBalloon", zombieBalloon); }

void FlyingZombie::Awake()
{
    // The base finds or creates the body, so it has to run before gravity and constraints are set.
    Zombie::Awake();
    // The balloon holds it up; a knock may shift it but never turn it.
    body->SetGravityScale(0.0f);
    body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    levitateOnY = GetComponent<LevitateOnY>();
    // An object that brings its own levitation component keeps it.
    if (!levitateOnY) levitateOnY = &gameObject().AddComponent<LevitateOnY>();
}

void FlyingZombie::Start() { SetUpBody(); }

void FlyingZombie::OnBecameVisible()
{
    if (ragdollApplied) return;
    levitateOnY->StartMoving();
    if (zombieBalloon) zombieBalloon->StartAnimation();
    skeletonAnimation->SetEnabled(true);
    WakeOnce();
}

void FlyingZombie::OnBecameInvisible()
{
    RetireIfDead();
    levitateOnY->StopMoving();
    if (zombieBalloon) zombieBalloon->StopAnimation();
    skeletonAnimation->SetEnabled(false);
}

void FlyingZombie::StopMovement()
{
    levitateOnY->StopMoving();
    if (zombieBalloon) zombieBalloon->FlyAway();
}

DH_REGISTER_COMPONENT(FlyingZombie);

} // namespace dh
