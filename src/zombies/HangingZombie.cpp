/*
 * Keeps a weightless zombie in place until Drop plays its attack, whose callbacks first give it
 * gravity and then turn it into a ragdoll. Sight and the trigger both wake it through Wake, in
 * either order.
 */
#include "zombies/HangingZombie.h"

#include "core/GameData.h"
#include "core/Layers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"

namespace dh {

namespace {

constexpr float kRootMassShare = 0.15f;   // a light hip, so the falling body tumbles
constexpr float kAttackGravity = 2.0f;
constexpr float kAttackBlend = 0.2f;

} // namespace

HangingZombie::HangingZombie()
    : Zombie({ZombieType::Small, "hanging_zombie", 2, {}, static_cast<int>(GameData::ZombieCoinsIndexes::HangingZombie),
              {0.7f, 1.8f}, 0.35f, Layers::HANGINGZOMBINEBONE, false})
{
    setRandomSkin = false;
    startAnimation = "Hang";
}

void HangingZombie::Awake()
{
    Zombie::Awake();
    // It hangs from its rope until the attack lets go.
    body->SetGravityScale(0.0f);
    body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
}

// The ragdoll's root gets 0.15 of the scaled body mass: 0.35 with a weight coefficient of 1 gives
// 0.0525.
void HangingZombie::Start() { SetUpBody(kRootMassShare); }

void HangingZombie::Wake()
{
    skeletonAnimation->SetEnabled(true);
    WakeOnce();
}

void HangingZombie::OnBecameVisible()
{
    if (!ragdollApplied) Wake();
}

void HangingZombie::OnBecameInvisible()
{
    RetireIfDead();
    skeletonAnimation->SetEnabled(false);
}

void HangingZombie::Drop()
{
    if (ragdollApplied) return;
    // The trigger may be reached before the zombie is seen; it must be awake to drop.
    Wake();
    AnimationState& state = skeletonAnimation->state();
    // Track 1 starts from an empty animation, so the attack has something to blend in from.
    state.SetEmptyAnimation(1, 0.0f);
    TrackEntry* attack = state.AddAnimation(1, "Hang w Attack", false, 0.0f, kAttackBlend);
    if (!attack) return;
    attack->onStart = [this](TrackEntry&) { body->SetGravityScale(kAttackGravity); };
    attack->onComplete = [this](TrackEntry&) {
        skeletonAnimation->state().ClearTracks();
        ApplyRagdoll();
        falling = true;
    };
}

void HangingZombie::ApplyRagdoll()
{
    // A hit during the attack may already have made the ragdoll; a second one is refused here.
    if (ragdollApplied) return;
    ragdollApplied = true;
    // Read before the body leaves the simulation, so the bones inherit the falling speed.
    const Vector2 velocity = body->velocity();
    SetCollidersEnabled(false);
    body->SetSimulated(false);
    TurnIntoRagdoll(velocity);
}

DH_REGISTER_COMPONENT(HangingZombie);

} // namespace dh
