/*
 * Runs a balloon from being carried to its end, which is either a pop or a flight upward. Awake
 * gathers or builds the parts that the other methods use without creating them, so it has to run
 * first. A trigger contact with the car leads to DestroyBalloon, which shuts the balloon down and
 * passes the hit on to its zombie; FlyAway instead hands the body to physics and switches the
 * object off after a delay. The flags isPopped and flying make each ending happen once, and a
 * popped balloon can neither fly nor animate again.
 */
#include "zombies/ZombieBalloon.h"

#include "core/Layers.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "zombies/FlyingZombie.h"

namespace dh {

namespace {

// A negative gravity scale reverses the pull, so a released balloon accelerates upward.
constexpr float kRiseGravity = -1.7f;
constexpr float kFlyAwaySeconds = 3.0f;
constexpr float kBalloonRadius = 0.5f;
constexpr Vector2 kBalloonCentre{0.0f, 1.95f};   // the ball at the top of the string

} // namespace

void ZombieBalloon::ReadProperties(PropertyReader& reader)
{
    reader.Ref("zombie", zombie);
    reader.Read("audioClips", audioClips);
}

void ZombieBalloon::Awake()
{
    GameObject& object = gameObject();
    skeletonAnimation = GetComponent<SkeletonAnimation>();
    if (!skeletonAnimation) skeletonAnimation = &SkeletonAnimation::AddTo(object, "balloon", {}, "float");
    skeletonAnimation->SetEnabled(false);
    // Carried by its zombie until it flies off: a kinematic trigger, so the car pops it
    // instead of bumping into it.
    body = GetComponent<Rigidbody2D>();
    if (!body) body = &object.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    circleCollider = GetComponent<CircleCollider2D>();
    if (!circleCollider) {
        circleCollider = &object.AddComponent<CircleCollider2D>();
        // Radius and offset are set only on a collider made here; one already on the object keeps
        // its own shape. The trigger flag below is forced in both cases.
        circleCollider->SetRadius(kBalloonRadius);
        circleCollider->SetOffset(kBalloonCentre);
    }
    circleCollider->SetTrigger(true);
    if (!balloonPS) {
        GameObject& burst = GameObject::Create("Pop", &object);
        burst.transform().localPosition = {kBalloonCentre.x, kBalloonCentre.y, 0.0f};
        balloonPS = &burst.AddComponent<ParticleSystem>();
        balloonPS->spriteName = "fx/puff";
        balloonPS->loop = false;
        balloonPS->playOnAwake = false;
        balloonPS->duration = 0.4f;
        balloonPS->startLifetime = {0.3f, 0.6f};
        balloonPS->startSpeed = {2.0f, 4.0f};
        balloonPS->startSize = {0.2f, 0.4f};
        balloonPS->spread = 360.0f;
        // With no steady rate and no loop, the 14 particles of the burst at time zero are the
        // whole effect.
        balloonPS->rateOverTime = 0.0f;
        balloonPS->bursts = {{0.0f, 14}};
    }
    if (!audioSource) audioSource = &object.AddComponent<AudioSource>();
}

void ZombieBalloon::OnTriggerEnter2D(Collider2D& other)
{
    if (entered || isPopped) return;
    // Its own zombie hanging below does not count.
    if (zombie && other.attachedRigidbody() == zombie->body) return;
    entered = true;
    if (other.layer() == Layers::CAR) DestroyBalloon();
}

void ZombieBalloon::DestroyBalloon()
{
    if (isPopped) return;
    // Set before anything else, so that a call coming back here or to FlyAway while HitZombie runs
    // returns at once.
    isPopped = true;
    body->SetSimulated(false);
    skeletonAnimation->skeletonRenderer().SetEnabled(false);
    if (balloonPS) balloonPS->Play();
    PlayPopSound();
    skeletonAnimation->SetEnabled(false);
    circleCollider->SetEnabled(false);
    if (zombie) zombie->HitZombie();
}

void ZombieBalloon::PlayPopSound()
{
    if (!audioSource || !SoundManager::IsSoundEnabled() || audioClips.size() < 2) return;
    const std::string& clip = audioClips[static_cast<size_t>(Random::Range(0, static_cast<int>(audioClips.size()) - 1))];
    audioSource->PlayOneShot(AudioClips::Get(clip), Random::Range(0.9f, 1.2f));
}

void ZombieBalloon::FlyAway()
{
    // A pop rules out flying away, but flying does not rule out a later pop.
    if (flying || isPopped) return;
    flying = true;
    // A kinematic body ignores gravity, so the type has to change before the negative scale can
    // lift it.
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetGravityScale(kRiseGravity);
    body->SetSimulated(true);
    if (CanRunRoutines()) StartCoroutine(SwitchOffLater());
}

Routine ZombieBalloon::SwitchOffLater()
{
    co_await WaitSeconds(kFlyAwaySeconds);
    gameObject().SetActive(false);
}

void ZombieBalloon::StartAnimation()
{
    // Popping disabled the skeleton for good; without this check a later start would switch its
    // animation on again.
    if (!isPopped) skeletonAnimation->SetEnabled(true);
}

void ZombieBalloon::StopAnimation() { skeletonAnimation->SetEnabled(false); }

DH_REGISTER_COMPONENT(ZombieBalloon);

} // namespace dh
