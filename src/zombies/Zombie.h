#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class Collider2D;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
class SkeletonRagdoll;

// A zombie placed in a section: a skeleton that animates while it lives, one body with its
// colliders, and a ragdoll of its bones that takes over when it dies. It lies dormant until
// it first comes into view. A paying death (the car, a saw, a bullet, a blast, a heavy
// moving thing) counts the kill and adds the kind's coins once; tipping over, drowning and
// geysers kill without paying.
class Zombie : public Component {
public:
    // The kind as the run counts kills and picks skins.
    enum class ZombieType { Small = 0, Big = 1, Large = 2, Boss = 3 };

    // A skin's value is its index in the kind's skeleton.
    enum class SmallZombieSkin {
        Default, Green, CircularSaw, Scythe, Shovel, GreyPilot, RedJacket, Halloween,
        Indian, Santa, Electric, Cyberpunk, Vampire, Mechanical, Christmas
    };
    enum class BigZombieSkin { Default, Green, TwoHeaded, Fire, Halloween, Yeti };
    enum class BigRunningZombieSkin { Default, Green, BlueWithBarrel, Fire, Toxic };
    enum class BossZombieSkin { Default, Brown, Indian, Electric };

    // The push a non-paying death gives the ragdoll when no force is named.
    static constexpr float killPush = 1500.0f;

    SkeletonAnimation* skeletonAnimation = nullptr;
    SkeletonRagdoll* skeletonRagdoll = nullptr;
    std::vector<Collider2D*> colliders;
    Rigidbody2D* body = nullptr;
    GameObject* lightning = nullptr;
    bool setRandomSkin = true;
    bool ragdollApplied = false;
    bool isZombieDead = false;
    ZombieType type;
    int skin = 0;                   // kept when setRandomSkin is off
    std::string startAnimation;     // also picks the moving routine

    // Paying deaths: thrown along the car's motion, or by the given force.
    virtual void HitZombie();
    virtual void HitZombie(Vector2 force);
    // Non-paying deaths: pushed down, or by the given force.
    void KillZombie();
    void KillZombie(Vector2 force);

    void SetRandomSkin();
    void AddToZombieHitCounter();
    void ToggleLightning(bool state);

    // The zombie that owns a collider: on the collider's body's object or above it.
    static Zombie* Of(const Collider2D& collider);

    void ReadProperties(PropertyReader& reader) final;
    void Awake() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;

protected:
    // What a kind is made of, so a scene object that names only the kind becomes a whole zombie.
    struct Kind {
        ZombieType type;
        const char* skeleton;
        int skinCount;                               // skins of that skeleton
        std::vector<std::string> startAnimations;   // recognised names; empty: none
        int coinIndex;                               // GameData::ZombieCoinsIndexes
        Vector2 colliderSize;                        // the living body's capsule, feet at the origin
        float mass;
        int boneLayer;
        bool lightningSkin;                          // may wear the electric effect
    };
    explicit Zombie(Kind kindOf);

    virtual void ReadKindProperties(PropertyReader&) {}
    // Stops whatever moves the living zombie (its routine, its floating).
    virtual void StopMovement() {}

    // The shared set-up steps: mass scaled by the car's weight, then the skin.
    void SetUpBody(float rootMassShare = 1.0f);
    void LowerCentreOfMass(float by);
    // Wakes the body, colliders and ragdoll the first time the zombie is seen; roars once.
    void WakeOnce();
    // Switches the zombie off for good once it has died and gone out of sight.
    void RetireIfDead();
    void SetCollidersEnabled(bool on);
    void TurnIntoRagdoll(Vector2 initialVelocity);
    const Kind& kind() const { return kindData; }

private:
    void Die(Vector2 push);
    void ShowLightningAt(Vector3 localPosition, float scale, float degrees);
    Vector2 CarPush() const;
    void OnSawHit(const Collider2D& saw);

    Kind kindData;
    bool roarSoundPlayed = false;
};

} // namespace dh
