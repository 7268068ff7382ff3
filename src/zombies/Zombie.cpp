#include "zombies/Zombie.h"

#include <algorithm>

#include "core/GameDataManager.h"
#include "core/Layers.h"
#include "hud/LevelMusicController.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/random/Random.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PropertyReader.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "quests/QuestManager.h"
#include "run/AuthoredValues.h"
#include "run/LevelController.h"
#include "vehicle/CarController.h"
#include "zombies/ZombieRagdollLimits.h"

namespace dh {

namespace {

constexpr float kHeavyThingSpeed = 0.2f;    // slower crates, wrecks and trees only nudge
constexpr float kSawThrow = 2500.0f;
constexpr float kCarThrow = 150.0f;
// Light limbs: the thrown body keeps up with the car instead of going under it.
constexpr float kLimbMassFalloff = 0.3f;
// Slippery bones: bodies slide off the bumper and along the road instead of piling up.
constexpr float kBoneFriction = 0.15f;
// A body hit a second ago no longer meets the car: the car would gather the bodies it
// pushes and rolls over into a heap under itself, its wheels spinning on the bones.
constexpr float kBodyMeetsCarFor = 1.0f;
constexpr int kElectricSmallSkin = static_cast<int>(Zombie::SmallZombieSkin::Electric);
constexpr const char* kBossLightningSkin = "Cyber Big Boss";
constexpr const char* kLightningPrefab = "zombies/lightning";

bool IsHeavyMover(int layer) { return layer == Layers::CONTAINER || layer == Layers::WRECK || layer == Layers::TREE; }

} // namespace

Zombie::Zombie(Kind kindOf) : type(kindOf.type), kindData(std::move(kindOf))
{
    // A kind with an empty list sets the name in its own constructor, which runs after this one.
    if (!kindData.startAnimations.empty()) startAnimation = kindData.startAnimations.front();
}

void Zombie::ReadProperties(PropertyReader& reader)
{
    int typeNumber = static_cast<int>(type);
    AuthoredValues::ReadNamed(reader, "zombieType", {"Small", "Big", "Large", "Boss"}, typeNumber);
    type = static_cast<ZombieType>(typeNumber);
    reader.Read("setRandomSkin", setRandomSkin);
    int readSkin = skin;
    reader.Read("skin", readSkin);
    // An index out of range is reported and the old skin kept: with a skinCount of 4, 0 to 3 pass.
    if (readSkin >= 0 && readSkin < kindData.skinCount) {
        skin = readSkin;
    } else {
        reader.Error("property 'skin' should be 0 to " + std::to_string(kindData.skinCount - 1));
    }
    std::string animation = startAnimation;
    reader.Read("startAnimation", animation);
    const auto& known = kindData.startAnimations;
    // An unchanged name passes without a lookup, so a kind with an empty list, such as the boss
    // with "idle", reports no error when the property is absent.
    if (animation == startAnimation || std::find(known.begin(), known.end(), animation) != known.end()) {
        startAnimation = animation;
    } else {
        reader.Error("start animation '" + animation + "' is not one this zombie knows");
    }
    ReadKindProperties(reader);
}

// A scene object names only the kind; what is missing of the zombie is made here, dormant.
void Zombie::Awake()
{
    GameObject& object = gameObject();
    if (object.layer == Layers::DEFAULT) object.layer = Layers::ZOMBIE;
    skeletonAnimation = GetComponent<SkeletonAnimation>();
    if (!skeletonAnimation) skeletonAnimation = &SkeletonAnimation::AddTo(object, kindData.skeleton, {}, startAnimation);
    // Just a fixed skin is applied here; a random one is drawn later, in SetUpBody.
    if (!setRandomSkin && skeletonAnimation->Initialize()) skeletonAnimation->skeleton().SetSkin(skin);

    body = GetComponent<Rigidbody2D>();
    if (!body) {
        body = &object.AddComponent<Rigidbody2D>();
        // The kind's mass goes to a body made here; one that came with the object keeps its own.
        body->SetMass(kindData.mass);
    }
    body->SetSimulated(false);

    if (colliders.empty()) {
        auto& capsule = object.AddComponent<CapsuleCollider2D>();
        capsule.SetSize(kindData.colliderSize);
        // Raising the capsule by half its height puts its lower end at the origin: one 1.8 high is
        // centred at 0.9.
        capsule.SetOffset({0.0f, kindData.colliderSize.y * 0.5f});
        colliders.push_back(&capsule);
    }

    skeletonRagdoll = GetComponent<SkeletonRagdoll>();
    if (!skeletonRagdoll) skeletonRagdoll = &object.AddComponent<SkeletonRagdoll>();
    skeletonRagdoll->colliderLayer = kindData.boneLayer;
    // The limits follow the kind's built-in type, even if the scene has set another in type.
    skeletonRagdoll->jointLimits = ZombieRagdollLimits::For(kindData.type);
    skeletonRagdoll->massFalloffFactor = kLimbMassFalloff;
    skeletonRagdoll->friction = kBoneFriction;
    skeletonRagdoll->lyingAfter = kBodyMeetsCarFor;
    skeletonRagdoll->lyingLayer = Layers::LYINGZOMBIEBONE;
    skeletonRagdoll->SetEnabled(false);
    skeletonAnimation->SetEnabled(false);
}

void Zombie::SetUpBody(float rootMassShare)
{
    // The mass is scaled in place, so a second call would scale it again. The root mass below is a
    // share of the scaled value.
    body->SetMass(body->mass() * LevelController::obstacleWeightsCoef);
    skeletonRagdoll->SetRootMass(body->mass() * rootMassShare);
    SetRandomSkin();
}

// A dormant body has no shapes yet; its centre is then the capsule's.
void Zombie::LowerCentreOfMass(float by)
{
    const Vector2 centre = body->HasBody() ? body->centerOfMass() : Vector2{0.0f, kindData.colliderSize.y * 0.5f};
    // For a dormant runner 2.4 high the centre is at 1.2, and a drop of 0.6 brings it to 0.6.
    body->SetCenterOfMass(centre - Vector2{0.0f, by});
}

void Zombie::OnCollisionEnter2D(const Collision2D& collision)
{
    if (ragdollApplied || isZombieDead) return;
    const ContactPoint2D* first = collision.GetContact(0);
    // Without a contact point the collision's own collider stands in.
    const Collider2D* other = first ? first->collider : collision.collider;
    if (!other) return;
    const int layer = other->layer();
    if (layer == Layers::CAR) {
        // HitZombie itself sets just ragdollApplied, and so does KillZombie, which is why
        // StartMove and RetireIfDead test both flags.
        isZombieDead = true;
        HitZombie();
    } else if (layer == Layers::CIRCULAR) {
        OnSawHit(*other);
    } else if (IsHeavyMover(layer)) {
        const Rigidbody2D* mover = other->attachedRigidbody();
        // Something without a body, or moving at 0.2 or less, leaves the zombie alive and open to
        // a later hit.
        if (!mover || mover->velocity().Magnitude() <= kHeavyThingSpeed) return;
        isZombieDead = true;
        HitZombie();
    }
}

// A level's saw blade is a trigger that the car drives through; to a zombie it cuts the
// same as the car's saw.
void Zombie::OnTriggerEnter2D(Collider2D& other)
{
    if (ragdollApplied || isZombieDead || other.layer() != Layers::CIRCULAR) return;
    OnSawHit(other);
}

// The saw throws the zombie across its own axis.
void Zombie::OnSawHit(const Collider2D& saw)
{
    QuestManager::PotentionallyProgressedInQuest(1, {QuestManager::QuestTypes::EXTRA_5});
    isZombieDead = true;
    const GameObject* sawParent = saw.gameObject().parent();
    const Vector2 axis = sawParent ? sawParent->transform().right() : saw.gameObject().transform().right();
    // This is the axis turned a quarter clockwise: (1, 0) gives (0, -1), and the negated throw
    // then points up. A mass of 0.35 makes that throw 875.
    const Vector2 across{axis.y, -axis.x};
    HitZombie(-across * body->mass() * kSawThrow);
}

void Zombie::HitZombie() { HitZombie(CarPush()); }

void Zombie::HitZombie(Vector2 force)
{
    if (ragdollApplied) return;
    ToggleLightning(false);
    // Raised before the coins are added, so a further hit returns above without paying again.
    ragdollApplied = true;
    AddToZombieHitCounter();
    LevelController::zombieCoins += GameDataManager::GetZombieCoins(kindData.coinIndex);
    if (LevelMusicController::I) LevelMusicController::I->PlayZombieSplatSound();
    StopMovement();
    Die(force);
}

void Zombie::KillZombie() { KillZombie({0.0f, -killPush}); }

void Zombie::KillZombie(Vector2 force)
{
    if (ragdollApplied) return;
    ToggleLightning(false);
    ragdollApplied = true;
    StopMovement();
    Die(force);
}

void Zombie::Die(Vector2 push)
{
    // The living body and its colliders go first, so the bones do not share the simulation with
    // the capsule they replace.
    body->SetSimulated(false);
    SetCollidersEnabled(false);
    TurnIntoRagdoll(Vector2::Zero());
    // The push comes after the ragdoll is applied, because it acts on the ragdoll's root and not
    // on the old body.
    skeletonRagdoll->AddRootForce(push);
}

void Zombie::TurnIntoRagdoll(Vector2 initialVelocity)
{
    skeletonAnimation->SetEnabled(false);
    skeletonRagdoll->SetEnabled(true);
    skeletonRagdoll->Apply(initialVelocity);
}

Vector2 Zombie::CarPush() const
{
    const CarController* car = LevelController::I ? LevelController::I->carController : nullptr;
    const Vector2 carVelocity = car && car->body ? car->body->velocity() : Vector2::Zero();
    // Scaling by mass gives light and heavy kinds a similar throw. A car at (10, 0) hitting a mass
    // of 0.35 pushes with (525, 0); with no level, car or car body the push is zero.
    return carVelocity * body->mass() * kCarThrow;
}

void Zombie::AddToZombieHitCounter()
{
    if (LevelController::I) LevelController::I->ZombieHit(static_cast<int>(type), false);
}

void Zombie::SetCollidersEnabled(bool on)
{
    for (Collider2D* collider : colliders) {
        if (collider) collider->SetEnabled(on);
    }
}

void Zombie::SetRandomSkin()
{
    if (!skeletonAnimation->Initialize()) return;
    Skeleton& skeleton = skeletonAnimation->skeleton();
    if (setRandomSkin) {
        const LevelController* level = LevelController::I;
        const LevelData::SeasonalSkins seasonal{level && level->needToAddSantaZombieSkinInList,
                                                level && level->needToAddSanta2ZombieSkinInList};
        // With no level running, a default LevelData answers the draw and both seasonal skins are
        // off.
        const LevelData empty;
        const LevelData& data = level ? level->levelData : empty;
        skin = data.GetZombieSkinID(static_cast<int32_t>(type), seasonal, [](int a, int b) { return Random::Range(a, b); });
        // If the skeleton refuses the drawn index, skin takes the one actually worn, so the
        // lightning test below matches what is shown.
        if (!skeleton.SetSkin(skin)) skin = skeleton.SkinIndex();
        // Slots still hold attachments from the previous skin until they are reset; setting the
        // animation name again then applies the animation over the new ones.
        skeleton.SetSlotsToSetupPose();
        skeletonAnimation->SetAnimationName(skeletonAnimation->animationName);
        // Index 10 means Electric in the small skeleton's list, hence the type test beside it.
        if (skin == kElectricSmallSkin && type == ZombieType::Small && kindData.lightningSkin) {
            ShowLightningAt({-0.56f, 1.61f, 0.0f}, 1.0f, 0.0f);
        }
    } else if (skeleton.Skin().name == kBossLightningSkin && type == ZombieType::Boss && kindData.lightningSkin) {
        ShowLightningAt({0.16f, 3.44f, 0.0f}, 2.5f, static_cast<float>(Random::Range(-27, -7)));
    }
}

void Zombie::ShowLightningAt(Vector3 localPosition, float scale, float degrees)
{
    // A zombie carries one effect, so drawing a skin again does not stack a second.
    if (lightning) return;
    const Prefab prefab = Prefab::Load(kLightningPrefab);
    if (!prefab.IsValid()) return;
    lightning = GameObject::Instantiate(prefab, &gameObject());
    if (!lightning) return;
    Transform& t = lightning->transform();
    t.localPosition = localPosition;
    t.localScale = {scale, scale, scale};
    t.localRotation = degrees;
}

void Zombie::ToggleLightning(bool state)
{
    if (lightning) lightning->SetActive(state);
}

void Zombie::WakeOnce()
{
    // Die also switches simulation off, so a dead body would pass this test and be revived;
    // callers check ragdollApplied first.
    if (body->simulated()) return;
    skeletonRagdoll->SetEnabled(true);
    SetCollidersEnabled(true);
    body->SetSimulated(true);
    if (roarSoundPlayed) return;
    roarSoundPlayed = true;
    if (LevelMusicController::I) LevelMusicController::I->PlayZombieRoarSound();
}

void Zombie::RetireIfDead()
{
    // Called as the zombie leaves view, so a thrown body stays visible until then.
    if (isZombieDead || ragdollApplied) gameObject().SetActive(false);
}

Zombie* Zombie::Of(const Collider2D& collider)
{
    const Rigidbody2D* owner = collider.attachedRigidbody();
    // Starting from the body's object lets a collider on a child object find its zombie. The
    // result can be null, so callers test it.
    const GameObject& start = owner ? owner->gameObject() : collider.gameObject();
    return start.GetComponentInParent<Zombie>();
}

} // namespace dh
