/*
 * Configures a zombie with no moving routine: coming into view starts its animation and wakes it,
 * and leaving view puts out its lightning and switches it off if dead.
 */
#include "zombies/BossZombie.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dh {

BossZombie::BossZombie()
    : Zombie({ZombieType::Boss, "boss_zombie", 4, {}, static_cast<int>(GameData::ZombieCoinsIndexes::BossZombie),
              {1.4f, 4.0f}, 2.0f, Layers::ZOMBIEBONE, true})
{
    startAnimation = "idle";
}

void BossZombie::Start() { SetUpBody(); }

void BossZombie::OnBecameVisible()
{
    // A simulated body was woken on an earlier sighting, so the animation is not restarted.
    if (body->simulated() || ragdollApplied) return;
    ToggleLightning(true);
    skeletonAnimation->timeScale = 1.0f;
    skeletonAnimation->loop = true;
    skeletonAnimation->SetAnimationName(startAnimation);
    WakeOnce();
    skeletonAnimation->SetEnabled(true);
}

void BossZombie::OnBecameInvisible()
{
    RetireIfDead();
    ToggleLightning(false);
}

DH_REGISTER_COMPONENT(BossZombie);

} // namespace dh
