#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/scene/SceneService.h"

class b2World;
class b2Body;

namespace dh {

class Collider2D;
class ContactTracker;
class Joint2D;
class PhysicsComponent;
class Rigidbody2D;

// The Box2D world of one scene (scene.Service<PhysicsWorld>()). Each fixed step: bodies
// pick up transforms moved by game code, the world steps, transforms follow the bodies,
// then collision and trigger reports go to the components of each collider's object and
// of its rigidbody's object, and the body and joint changes those callbacks asked for are
// applied (their own reports follow in the same step).
class PhysicsWorld : public SceneService {
    friend struct Box2DAccess;

public:
    explicit PhysicsWorld(Scene& owner);
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;

    Vector2 gravity() const;
    void SetGravity(Vector2 value);

    // The layer collision matrix; every pair collides until told otherwise.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;

    // Closest hit along the ray within distance, on the layers of the mask.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) const;
    Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask) const;
    std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask) const;

    // World units per metre, 1 unless the world holds interface bodies (100 reference pixels
    // a metre). Set it before the first body; later changes are refused with a log line.
    float UnitsPerMetre() const { return unitsPerMetre; }
    void SetUnitsPerMetre(float value);

    bool queriesHitTriggers = true;
    int velocityIterations = 8;
    int positionIterations = 3;

    size_t BodyCount() const { return bodies.size(); }
    size_t JointCount() const { return joints.size(); }

    // Plumbing for the physics components.
    void Register(PhysicsComponent& component);
    void Unregister(PhysicsComponent& component);
    void RequestSync(PhysicsComponent& component);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);
    // A joint whose bodies do not exist yet; it is made once they do.
    void WaitForBodies(Joint2D& joint);
    void JointLost(Joint2D& joint);
    void ForgetCollider(const Collider2D& collider);
    void ForgetBody(const Rigidbody2D& body);
    bool Busy() const { return busy; }
    // A body changed in a way that ends or starts contacts (simulated, body type): outside
    // a step its reports go out at once.
    void ReportChanges();
    // A collider without a body yet: refused at the next step if it still has none.
    void CheckBeforeStep(Collider2D& collider);

private:
    class Filter;
    class JointWatcher;

    void ApplyPending();
    void RetryWaitingJoints();
    void Settle();
    void SortBodies();
    void RefilterAll();

    std::unique_ptr<b2World> world;
    std::unique_ptr<ContactTracker> tracker;
    std::unique_ptr<Filter> filter;
    std::unique_ptr<JointWatcher> jointWatcher;
    b2Body* ground = nullptr;
    std::array<uint32_t, 32> collisionMasks;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Joint2D*> joints;
    std::vector<Joint2D*> waitingJoints;
    std::vector<Joint2D*> jointComponents;
    std::vector<PhysicsComponent*> pending;
    std::vector<Collider2D*> bodiless;
    std::unordered_set<PhysicsComponent*> registered;
    float unitsPerMetre = 1.0f;
    bool busy = false;
    bool settling = false;
    bool bodiesChanged = false;
    bool bodyOrderDirty = false;
    bool matrixChanged = false;
};

} // namespace dh
