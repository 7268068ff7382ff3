/*
 * Moves a zombie along the road with one coroutine that sets its velocity frame by frame. Start
 * picks the routine from the start animation and keeps it in moving; coming into view runs it, and
 * leaving view or dying stops it. The gait data decides whether a walk waits for foot events and
 * whether an idler grips.
 */
#include "zombies/WalkingZombie.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/PropertyReader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"
#include "run/AuthoredValues.h"

namespace dh {

namespace {

constexpr float kSmoothTime = 0.05f;
constexpr PhysicsMaterial2D kIdleGrip{3.0f, 0.0f};
constexpr PhysicsMaterial2D kGliding{0.0f, 0.0f};
constexpr float kSteadiness = 4.0f;   // angular drag

} // namespace

WalkingZombie::WalkingZombie(Kind kindOf, Gait gaitOf) : Zombie(std::move(kindOf)), gait(std::move(gaitOf)) {}

void WalkingZombie::ReadSpeeds(PropertyReader& reader, bool hasWalk)
{
    if (hasWalk) AuthoredValues::ReadNonNegative(reader, "walkSpeed", walkSpeed);
    AuthoredValues::ReadNonNegative(reader, "runSpeed", runSpeed);
}

void WalkingZombie::Start()
{
    ChooseStartAnimation();
    auto found = gait.routines.find(startAnimation);
    // A start animation missing from the gait maps to None, which leaves no routine to run.
    chosen = found == gait.routines.end() ? Moving::None : found->second;
    if (chosen == Moving::Walk && gait.walkGated) {
        skeletonAnimation->state().onEvent = [this](TrackEntry&, const SkeletonEvent& event) { OnAnimationEvent(event.name); };
    }
    if (chosen == Moving::Idle && gait.idleGrips) body->SetSharedMaterial(kIdleGrip);
    // The routine sets the speed itself; friction at the feet would only trip a walker up.
    if (chosen == Moving::Run || chosen == Moving::Walk) {
        for (Collider2D* collider : colliders) collider->SetMaterial(kGliding);
    }
    // Bumps in the road would roll a gliding capsule over; a knock still can.
    body->SetAngularDrag(kSteadiness);
    if (chosen != Moving::None) moving = Move(chosen);
    LowerCentreOfMass(gait.centreOfMassDrop);
    SetUpBody();
}

void WalkingZombie::OnAnimationEvent(const std::string& name)
{
    if (name == "nohadole") canMove = true;
    if (name == "nohahore") canMove = false;
}

bool WalkingZombie::HasTippedOver(float degrees)
{
    // fmod keeps the sign, so negative angles are shifted up: -280 becomes 80 and counts as
    // tipped, while -80 becomes 280 and does not.
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle > 60.0f && angle < 100.0f;
}

dh::Routine WalkingZombie::Move(Moving which)
{
    canMove = false;
    skeletonAnimation->timeScale = 1.0f;
    skeletonAnimation->loop = true;
    skeletonAnimation->SetAnimationName(startAnimation);
    if (which == Moving::Idle) co_return;
    const bool gated = which == Moving::Walk && gait.walkGated;
    const float speed = which == Moving::Walk ? walkSpeed : runSpeed;
    while (true) {
        if (gated && !canMove) {
            // While the foot is up the whole velocity is cleared, the vertical part included.
            body->SetVelocity(Vector2::Zero());
        } else {
            StepToward(speed);
        }
        if (HasTippedOver(body->rotation())) {
            body->SetSimulated(false);
            // KillZombie reaches StopMovement and so stops this very routine; returning straight
            // after leaves nothing of the loop to continue.
            KillZombie();
            co_return;
        }
        co_await NextFrame{};
    }
}

// The vertical target is the horizontal velocity, as the walkers have always moved: it
// keeps them pressed to the road.
void WalkingZombie::StepToward(float speed)
{
    const Vector2 current = body->velocity();
    // At a speed of 1 the horizontal velocity settles at -1, and the vertical target then becomes
    // -1 too.
    const Vector2 target{-speed, current.x};
    body->SetVelocity({Mathf::SmoothDamp(current.x, target.x, m_Velocity.x, kSmoothTime, Time::deltaTime),
                       Mathf::SmoothDamp(current.y, target.y, m_Velocity.y, kSmoothTime, Time::deltaTime)});
}

void WalkingZombie::StartMove()
{
    // A finished routine is not started again; the idle one finishes at once, after setting its
    // animation.
    if (isZombieDead || ragdollApplied || !moving.IsValid() || moving.IsDone() || moving.IsRunning()) return;
    if (CanRunRoutines()) StartCoroutine(moving);
}

void WalkingZombie::StopAnimation()
{
    // The routine object is kept, so StartMove can resume it on the next sighting.
    if (moving.IsRunning()) StopCoroutine(moving);
}

void WalkingZombie::OnBecameVisible()
{
    if (ragdollApplied) return;
    StartMove();
    skeletonAnimation->SetEnabled(true);
    ToggleLightning(true);
    WakeOnce();
}

void WalkingZombie::OnBecameInvisible()
{
    RetireIfDead();
    ToggleLightning(false);
    StopAnimation();
    skeletonAnimation->SetEnabled(false);
}

} // namespace dh
