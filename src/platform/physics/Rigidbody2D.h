#pragma once
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/PhysicsComponent.h"
#include "platform/physics/PhysicsMaterial2D.h"

class b2Body;

namespace dh {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

// Bits of Rigidbody2D::constraints.
struct RigidbodyConstraints2D {
    static constexpr int None = 0;
    static constexpr int FreezePositionX = 1;
    static constexpr int FreezePositionY = 2;
    static constexpr int FreezeRotation = 4;
    static constexpr int FreezePosition = FreezePositionX | FreezePositionY;
    static constexpr int FreezeAll = FreezePosition | FreezeRotation;
};

// A Box2D body that moves its object's transform. Colliders on the object and on children
// without a nearer Rigidbody2D become its shapes. Angles are degrees, angular velocity
// degrees per second; mass defaults to 1 and the centre of mass to the shapes' centroid.
// Values set before the body exists (not yet enabled) are kept and applied when it is made.
class Rigidbody2D : public PhysicsComponent {
    friend struct Box2DAccess;

public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type; }
    void SetBodyType(RigidbodyType2D value);
    bool isKinematic() const { return type == RigidbodyType2D::Kinematic; }

    float mass() const { return massValue; }
    // Zero, negative or non-finite masses are refused with a log line.
    void SetMass(float value);
    // Local to the body; until set, the centroid of the shapes.
    Vector2 centerOfMass() const;
    void SetCenterOfMass(Vector2 local);
    Vector2 worldCenterOfMass() const;
    float inertia() const;

    float gravityScale() const { return gravity; }
    void SetGravityScale(float value);
    float drag() const { return linearDrag; }
    void SetDrag(float value);
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float value);

    Vector2 velocity() const;
    void SetVelocity(Vector2 value);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 GetPointVelocity(Vector2 worldPoint) const;

    Vector2 position() const;
    void SetPosition(Vector2 value);   // teleports
    float rotation() const;            // degrees
    void SetRotation(float degrees);   // teleports
    // Moves there during the next step (sweeping, meeting what lies between).
    void MovePosition(Vector2 target);
    void MoveRotation(float degrees);

    // Off removes the body from the simulation (no contacts, no queries) but keeps it.
    bool simulated() const { return simulatedValue; }
    void SetSimulated(bool value);
    RigidbodySleepMode2D sleepMode() const { return sleep; }
    void SetSleepMode(RigidbodySleepMode2D value);
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();
    int constraints() const { return constraintBits; }
    void SetConstraints(int bits);
    // Continuous collision against other moving bodies (fast, small bodies).
    bool continuous() const { return bullet; }
    void SetContinuous(bool value);

    // Force: acts during the next step only. Impulse: changes the velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The material of attached colliders that have none of their own.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> value);

    // Re-reads the layers of every attached collider (the world also notices on its own).
    void Refilter();
    const std::vector<Collider2D*>& attachedColliders() const { return colliders; }
    bool HasBody() const { return body != nullptr; }

    void ReadProperties(PropertyReader& reader) override;

    // Plumbing for the world and the colliders.
    void SyncWithWorld() override;
    void ForgetWorld() override;
    int Depth() const { return depth; }
    void BeforeStep(float dt);
    void AfterStep();
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);
    void UpdateMass();

private:
    void CreateBody();
    void DestroyBody();
    void ApplyConstraints();
    void WriteTransform();
    void PickUpMovedTransform();
    // False, with a log line, when a value is NaN or infinite: Box2D would abort on it later.
    bool Finite(const char* what, std::initializer_list<float> values) const;

    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float massValue = 1.0f;
    std::optional<Vector2> customCenter;
    float gravity = 1.0f;
    float linearDrag = 0.0f;
    float angularDragValue = 0.05f;
    bool simulatedValue = true;
    RigidbodySleepMode2D sleep = RigidbodySleepMode2D::StartAwake;
    int constraintBits = RigidbodyConstraints2D::None;
    bool bullet = false;
    std::optional<PhysicsMaterial2D> material;
    // Kept while there is no body.
    Vector2 storedVelocity;
    float storedAngularVelocity = 0.0f;
    // What the last write put into the transform, to notice game code moving it.
    Vector3 writtenPosition;
    float writtenRotation = 0.0f;
    std::optional<Vector2> moveTarget;
    std::optional<float> rotateTarget;
    std::optional<Vector2> velocityBeforeMove;
    std::optional<float> angularBeforeMove;
    Vector2 frozenPosition;  // Box2D metres, like the two above
    int depth = 0;
    bool attaching = false;
};

} // namespace dh
