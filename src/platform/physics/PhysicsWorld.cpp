/*
 * Owns a scene's Box2D world and decides when components may change it. RequestSync applies a
 * change at once when the world is idle, or queues it while busy or settling is set; Settle then
 * alternates between delivering contact reports and applying the changes their callbacks queued.
 * FixedStep drains the queues, prepares bodies and joints, steps Box2D and settles again. Ray and
 * circle queries read the Box2D world directly, converting world units to metres and back.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/physics/B2Convert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

namespace dh {

namespace {

constexpr float standardGravity = -9.81f;
// Rays longer than this lose precision in Box2D's tree; nothing in a level is farther.
constexpr float longestRay = 10000.0f;
// Callbacks that keep switching bodies on and off must not hold the step forever.
constexpr int maxSettleRounds = 16;

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

bool InLayerRange(int layer) { return layer >= 0 && layer < 32; }

// An invalid layer gives 0 and so matches no query mask; shifting by 32 or more would be
// undefined.
uint32_t LayerBit(int layer) { return InLayerRange(layer) ? 1u << layer : 0u; }

} // namespace

// Takes the place of Box2D's category and group filtering: a pair may touch only if both fixtures
// carry a collider and the layer matrix allows it.
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(const PhysicsWorld& owner) : world(owner) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        return ca && cb && world.LayersCollide(ca->layer(), cb->layer());
    }

private:
    const PhysicsWorld& world;
};

// Box2D removes a body's joints with it; their components must hear of it.
class PhysicsWorld::JointWatcher : public b2DestructionListener {
public:
    explicit JointWatcher(PhysicsWorld& owner) : world(owner) {}
    void SayGoodbye(b2Joint* joint) override
    {
        if (auto* component = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) world.JointLost(*component);
    }
    void SayGoodbye(b2Fixture*) override {}

private:
    PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld(Scene& owner)
    : SceneService(owner),
      world(std::make_unique<b2World>(b2Vec2{0.0f, standardGravity})),
      tracker(std::make_unique<ContactTracker>()),
      filter(std::make_unique<Filter>(*this)),
      jointWatcher(std::make_unique<JointWatcher>(*this))
{
    collisionMasks.fill(~0u);
    world->SetContactListener(tracker.get());
    world->SetContactFilter(filter.get());
    world->SetDestructionListener(jointWatcher.get());
    // The default definition is a static body at the origin. Joints with no connected body attach
    // to it, so their connected anchor is a world point.
    b2BodyDef def;
    ground = world->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld()
{
    // Components that outlive the scene (moved elsewhere) must not touch the freed world.
    for (PhysicsComponent* c : registered) {
        c->ForgetWorld();
        // With no owner world, the component's destructor skips Unregister, and its next World()
        // call looks up the scene it is in by then.
        c->ownerWorld = nullptr;
    }
    world->SetContactListener(nullptr);
    world->SetDestructionListener(nullptr);
}

Vector2 PhysicsWorld::gravity() const { return ToUnits(world->GetGravity(), unitsPerMetre); }

void PhysicsWorld::SetUnitsPerMetre(float value)
{
    // Written as a negated test so that NaN is refused too.
    if (!(value > 0.0f) || !std::isfinite(value) || !bodies.empty()) {
        Log::Error("PhysicsWorld of '" + scene.name + "': units per metre " + std::to_string(value) +
                   " refused; it must be positive and set before the first body");
        return;
    }
    Vector2 g = gravity();
    unitsPerMetre = value;
    // Keeps gravity the same in metres: going from 1 to 100 units per metre, -9.81 becomes -981
    // units, which SetGravity converts back to -9.81 m/s².
    SetGravity(g * value);
    tracker->unitsPerMetre = value;
}

void PhysicsWorld::SetGravity(Vector2 value)
{
    world->SetGravity(ToMetres(value, unitsPerMetre));
    // Sleeping bodies would ignore the new gravity.
    for (Rigidbody2D* body : bodies) body->WakeUp();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (!InLayerRange(layerA) || !InLayerRange(layerB)) return;
    // Both directions are written, so LayersCollide can look at one mask only. Ignoring 8 and 17
    // clears bit 17 in mask 8 and bit 8 in mask 17.
    auto set = [&](int a, int b) {
        if (ignore) {
            collisionMasks[a] &= ~LayerBit(b);
        } else {
            collisionMasks[a] |= LayerBit(b);
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Bodies are refiltered at the next FixedStep, so many changes in a row cost one pass.
    matrixChanged = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersCollide(layerA, layerB); }

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const
{
    if (!InLayerRange(layerA) || !InLayerRange(layerB)) return true;
    return (collisionMasks[layerA] & LayerBit(layerB)) != 0;
}

void PhysicsWorld::Register(PhysicsComponent& component)
{
    registered.insert(&component);
    // Holds joint components whether or not their Box2D joint exists, unlike joints, because
    // ForgetBody must reach the inactive ones too.
    if (auto* joint = dynamic_cast<Joint2D*>(&component)) jointComponents.push_back(joint);
}

// Runs from the base destructor, when the derived part is already gone and the type can no longer
// be asked for. Hence every list is searched by base address; a pointer left behind would be used
// in a later step.
void PhysicsWorld::Unregister(PhysicsComponent& component)
{
    registered.erase(&component);
    std::erase(pending, &component);
    std::erase_if(bodiless, [&](Collider2D* c) { return static_cast<PhysicsComponent*>(c) == &component; });
    std::erase_if(jointComponents, [&](Joint2D* j) { return static_cast<PhysicsComponent*>(j) == &component; });
    std::erase_if(waitingJoints, [&](Joint2D* j) { return static_cast<PhysicsComponent*>(j) == &component; });
    std::erase_if(joints, [&](Joint2D* j) { return static_cast<PhysicsComponent*>(j) == &component; });
    std::erase_if(bodies, [&](Rigidbody2D* b) { return static_cast<PhysicsComponent*>(b) == &component; });
}

void PhysicsWorld::ForgetCollider(const Collider2D& collider) { tracker->Forget(collider); }

void PhysicsWorld::ForgetBody(const Rigidbody2D& body)
{
    for (Joint2D* joint : jointComponents) {
        if (joint->connectedBody() != &body) continue;
        joint->ConnectedBodyGone(body);
        std::erase(waitingJoints, joint);
        std::erase(joints, joint);
    }
}

void PhysicsWorld::RequestSync(PhysicsComponent& component)
{
    if (busy || settling) {
        // One queue entry is enough for many requests, since SyncWithWorld looks at the
        // component's state when it runs.
        if (!component.syncQueued) {
            component.syncQueued = true;
            pending.push_back(&component);
        }
        return;
    }
    component.SyncWithWorld();
    // The sync may have added a body that waiting joints need, and may have changed contacts, so
    // both are handled before the reports go out.
    RetryWaitingJoints();
    tracker->Flush();
    Settle();
}

void PhysicsWorld::ApplyPending()
{
    std::vector<PhysicsComponent*> batch;
    // Swapping first means requests made during the loop land in a fresh list instead of changing
    // the one being walked.
    batch.swap(pending);
    for (PhysicsComponent* c : batch) {
        // Cleared before the sync, so that the component can be queued again from within it.
        c->syncQueued = false;
        c->SyncWithWorld();
    }
}

void PhysicsWorld::RetryWaitingJoints()
{
    // Only AddBody sets this flag; until then a retry would find the same bodies missing.
    if (!bodiesChanged) return;
    bodiesChanged = false;
    std::vector<Joint2D*> batch;
    // A joint that still lacks a body puts itself back into waitingJoints while the batch is
    // walked.
    batch.swap(waitingJoints);
    for (Joint2D* joint : batch) joint->SyncWithWorld();
}

// Delivers reports, then applies what their callbacks asked for, until nothing is left.
void PhysicsWorld::Settle()
{
    if (settling) return;
    // While this is set, RequestSync only queues and a nested Settle returns, so callbacks cannot
    // recurse into this loop.
    settling = true;
    // Changes left over after the last round stay in pending, and the next FixedStep applies them.
    for (int round = 0; round < maxSettleRounds && (tracker->HasReports() || !pending.empty()); ++round) {
        busy = true;
        tracker->Deliver();
        busy = false;
        ApplyPending();
        RetryWaitingJoints();
        tracker->Flush();
    }
    settling = false;
}

void PhysicsWorld::ReportChanges()
{
    // The step or settle loop already under way flushes the tracker itself.
    if (busy || settling) return;
    tracker->Flush();
    Settle();
}

void PhysicsWorld::AddBody(Rigidbody2D& body)
{
    bodies.push_back(&body);
    bodyOrderDirty = true;
    bodiesChanged = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) { std::erase(bodies, &body); }

void PhysicsWorld::AddJoint(Joint2D& joint) { joints.push_back(&joint); }

void PhysicsWorld::RemoveJoint(Joint2D& joint) { std::erase(joints, &joint); }

void PhysicsWorld::WaitForBodies(Joint2D& joint)
{
    if (std::find(waitingJoints.begin(), waitingJoints.end(), &joint) == waitingJoints.end()) waitingJoints.push_back(&joint);
}

// Called while Box2D destroys a body, and the joint with it, so the component only drops its
// pointer. An enabled joint then waits for a body to be added again.
void PhysicsWorld::JointLost(Joint2D& joint)
{
    joint.JointDestroyed();
    RemoveJoint(joint);
    if (joint.isActiveAndEnabled()) WaitForBodies(joint);
}

void PhysicsWorld::SortBodies()
{
    if (!bodyOrderDirty) return;
    bodyOrderDirty = false;
    // Parents first, so a child body's transform is written against its parent's new pose.
    std::sort(bodies.begin(), bodies.end(), [](Rigidbody2D* a, Rigidbody2D* b) {
        // The serial breaks ties between equal depths, so the order does not depend on addresses
        // or on the sort.
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth() : a->Serial() < b->Serial();
    });
}

void PhysicsWorld::RefilterAll()
{
    matrixChanged = false;
    for (Rigidbody2D* body : bodies) body->Refilter();
}

void PhysicsWorld::CheckBeforeStep(Collider2D& collider)
{
    if (std::find(bodiless.begin(), bodiless.end(), &collider) == bodiless.end()) bodiless.push_back(&collider);
}

// Queued syncs come first because they can add bodies and joints, which must be refiltered, sorted
// and prepared before the step.
void PhysicsWorld::FixedStep(float dt)
{
    for (Collider2D* collider : bodiless) collider->RefuseIfBodiless();
    bodiless.clear();
    ApplyPending();
    RetryWaitingJoints();
    tracker->Flush();
    Settle();
    if (matrixChanged) RefilterAll();
    SortBodies();
    // Indexed loops stay valid if a call adds to the list; iterators might not.
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->BeforeStep(dt);
    for (size_t i = 0; i < joints.size(); ++i) joints[i]->BeforeStep();
    // Box2D's world is locked during Step, so syncs asked for meanwhile must be queued.
    busy = true;
    world->Step(dt, velocityIterations, positionIterations);
    busy = false;
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->AfterStep();
    tracker->Flush();
    Settle();
}

namespace {

// Box2D reports fixtures in no order of distance. Returning the hit's fraction cuts the ray there,
// so later reports can only be nearer and the last one stored is the closest.
class ClosestRay : public b2RayCastCallback {
public:
    ClosestRay(uint32_t mask, bool triggers, float length, float scale)
        : layerMask(mask), hitTriggers(triggers), rayLength(length), unitsPerMetre(scale)
    {
    }

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override
    {
        Collider2D* collider = ColliderOf(fixture);
        // Returning -1 makes Box2D skip this fixture and leave the ray's length as it is.
        if (!collider || !(layerMask & LayerBit(collider->layer()))) return -1.0f;
        if (collider->isTrigger() && !hitTriggers) return -1.0f;
        hit.collider = collider;
        hit.rigidbody = collider->attachedRigidbody();
        hit.point = ToUnits(point, unitsPerMetre);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        // The length is in world units: a fraction of 0.25 on a ray of 40 gives 10.
        hit.distance = fraction * rayLength;
        return fraction;
    }

    RaycastHit2D hit;

private:
    uint32_t layerMask;
    bool hitTriggers;
    float rayLength;
    float unitsPerMetre;
};

// Box2D first offers the fixtures whose tree boxes touch the query box; those boxes are loose, so
// each shape is then tested exactly against the circle.
class CircleOverlap : public b2QueryCallback {
public:
    CircleOverlap(b2Vec2 center, float radius, uint32_t mask, bool triggers, bool firstOnly)
        : layerMask(mask), hitTriggers(triggers), stopAtFirst(firstOnly)
    {
        circle.m_p = center;
        circle.m_radius = radius;
    }

    bool ReportFixture(b2Fixture* fixture) override
    {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !(layerMask & LayerBit(collider->layer()))) return true;
        if (collider->isTrigger() && !hitTriggers) return true;
        // A chain answers once per segment and a capsule once per part: one entry each.
        if (std::find(found.begin(), found.end(), collider) != found.end()) return true;
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            // The circle's centre is already in world coordinates, so its own transform is the
            // identity.
            if (b2TestOverlap(&circle, 0, fixture->GetShape(), child, b2Transform{b2Vec2_zero, b2Rot(0.0f)}, xf)) {
                found.push_back(collider);
                // Returning false ends the query, which is enough when one collider is wanted.
                return !stopAtFirst;
            }
        }
        return true;
    }

    b2AABB Box() const
    {
        b2AABB box;
        box.lowerBound = circle.m_p - b2Vec2{circle.m_radius, circle.m_radius};
        box.upperBound = circle.m_p + b2Vec2{circle.m_radius, circle.m_radius};
        return box;
    }

    std::vector<Collider2D*> found;

private:
    b2CircleShape circle;
    uint32_t layerMask;
    bool hitTriggers;
    bool stopAtFirst;
};

} // namespace

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) const
{
    Vector2 unit = direction.Normalized();
    // Turns the default infinite distance into a finite end point; at 100 units per metre the cap
    // is 1000000 units. A NaN distance passes through std::min and fails the length test below.
    float length = std::min(distance, longestRay * unitsPerMetre);
    // Box2D asserts on an empty ray.
    if (unit.SqrMagnitude() == 0.0f || !(length > 0.0f) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return {};
    ClosestRay ray(layerMask, queriesHitTriggers, length, unitsPerMetre);
    world->RayCast(&ray, ToMetres(origin, unitsPerMetre), ToMetres(origin + unit * length, unitsPerMetre));
    return ray.hit;
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 point, float radius, uint32_t layerMask) const
{
    // A negative radius counts as 0, which tests the point itself. The result is the first match
    // in tree order, not the nearest.
    CircleOverlap query(ToMetres(point, unitsPerMetre), std::max(0.0f, radius) / unitsPerMetre, layerMask, queriesHitTriggers, true);
    world->QueryAABB(&query, query.Box());
    return query.found.empty() ? nullptr : query.found.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask) const
{
    CircleOverlap query(ToMetres(point, unitsPerMetre), std::max(0.0f, radius) / unitsPerMetre, layerMask, queriesHitTriggers, false);
    world->QueryAABB(&query, query.Box());
    // Each collider appears once, in the order the tree visited it, not sorted by distance.
    return query.found;
}

} // namespace dh
