/*
 * Counts fixture contacts per pair of colliders and turns the net change into enter and exit
 * reports. Box2D calls BeginContact and EndContact, which only update counts and note the touched
 * pairs, because the world is locked while it steps. Flush then compares each touched pair's count
 * with the one it had before and queues reports, and Deliver hands those to the components on both
 * sides. Flush must therefore run before Deliver, and a collider must be forgotten before its
 * memory goes, since pairs and reports hold bare pointers.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/B2Convert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Components of the collider's object and, when it is another object, of its rigidbody's.
// Disabled components hear too (they may enable themselves in response); inactive objects
// and destroyed components do not.
template <class Call> void ForEachReceiver(Collider2D& self, Call call)
{
    GameObject* own = &self.gameObject();
    Rigidbody2D* body = self.attachedRigidbody();
    GameObject* bodyObject = body && &body->gameObject() != own ? &body->gameObject() : nullptr;
    for (GameObject* object : {own, bodyObject}) {
        if (!object || !object->activeInHierarchy()) continue;
        const auto& components = object->Components();
        // Walks by index and reads the size each time, because a callback may add components and
        // make the vector move its storage.
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (!c->IsDestroyed()) call(*c);
        }
    }
}

void SendTrigger(Collider2D& self, Collider2D& other, bool enter)
{
    ForEachReceiver(self, [&](Component& c) {
        if (enter) {
            c.OnTriggerEnter2D(other);
        } else {
            c.OnTriggerExit2D(other);
        }
    });
}

} // namespace

size_t ContactTracker::KeyHash::operator()(const Key& k) const noexcept
{
    auto a = reinterpret_cast<uintptr_t>(k.first), b = reinterpret_cast<uintptr_t>(k.second);
    return std::hash<uintptr_t>{}(a * 31u + b);
}

ContactTracker::Key ContactTracker::KeyOf(b2Contact* contact, bool& swapped) const
{
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    // Ordered by creation so that delivery order does not depend on addresses.
    swapped = b->Serial() < a->Serial();
    return swapped ? Key{b, a} : Key{a, b};
}

ContactTracker::Pair& ContactTracker::Touch(const Key& key)
{
    // Creates the pair when it is new. The first touch since the last Flush saves the old count
    // and lists the key; later touches leave both alone, so each pair is listed once and judged
    // against its starting count.
    Pair& pair = pairs[key];
    if (!pair.touched) {
        pair.touched = true;
        pair.countBefore = pair.count;
        touched.push_back(key);
    }
    return pair;
}

void ContactTracker::BeginContact(b2Contact* contact)
{
    bool swapped = false;
    Key key = KeyOf(contact, swapped);
    Pair& pair = Touch(key);
    ++pair.count;
    // Only the contact that takes a pair from nothing to one describes the collision. When a wheel
    // leaves one chain segment and then meets the next in the same step, the count goes 1, 0, 1
    // with countBefore 1, so this returns and the pair stays entered.
    if (pair.count != 1 || pair.countBefore != 0) return;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.enter = {};
    int pointCount = contact->GetManifold()->pointCount;
    // Sensors report no contact points, and without one there is no place at which to measure the
    // velocity.
    if (pair.trigger || pointCount == 0) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    pair.enter.pointCount = std::min(pointCount, b2_maxManifoldPoints);
    for (int i = 0; i < pair.enter.pointCount; ++i) pair.enter.points[static_cast<size_t>(i)] = ToUnits(manifold.points[i], unitsPerMetre);
    const b2Vec2& at = manifold.points[0];
    Vector2 relative = ToUnits(bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at), unitsPerMetre);
    Vector2 normal = FromB2(manifold.normal);  // A towards B
    // Box2D's A and B may be the reverse of the key's order, so normal and velocity are both
    // turned to run from first to second.
    pair.enter.normal = swapped ? -normal : normal;
    pair.enter.relativeVelocity = swapped ? -relative : relative;
}

void ContactTracker::EndContact(b2Contact* contact)
{
    bool swapped = false;
    Key key = KeyOf(contact, swapped);
    auto found = pairs.find(key);
    // The pair may have been removed by Forget. Touch would create it again and bring back a
    // pointer to a collider that is going away.
    if (found == pairs.end()) return;
    Pair& pair = Touch(key);
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.count = std::max(0, pair.count - 1);
}

void ContactTracker::Flush()
{
    for (const Key& key : touched) {
        auto found = pairs.find(key);
        if (found == pairs.end()) continue;
        Pair& pair = found->second;
        pair.touched = false;
        // Only the counts at both ends of the step matter: 0 to 2 is one enter, 2 to 1 is nothing,
        // 1 to 0 is one exit. A contact that begins and ends within the step goes 0 to 0 and
        // reports nothing.
        if (pair.countBefore == 0 && pair.count > 0) reports.push_back({key, true, pair.trigger, pair.enter});
        if (pair.countBefore > 0 && pair.count == 0) reports.push_back({key, false, pair.trigger, {}});
        // Dropping empty pairs keeps the map to those still touching; the next contact starts
        // again from a count of zero.
        if (pair.count == 0) pairs.erase(found);
    }
    touched.clear();
}

void ContactTracker::Deliver()
{
    // A callback that leads back here returns at once. The outer loop reads the size on every
    // pass, so it also reaches reports queued meanwhile, in order.
    if (delivering) return;
    delivering = true;
    for (size_t i = 0; i < reports.size(); ++i) {
        Report report = reports[i];  // a callback may queue more and move the vector
        DeliverOne(report);
    }
    reports.clear();
    delivering = false;
}

void ContactTracker::DeliverOne(const Report& report)
{
    // Forget blanks the keys of reports that name a collider going away.
    if (!report.key.first) return;
    Collider2D& first = *report.key.first;
    Collider2D& second = *report.key.second;
    if (report.trigger) {
        SendTrigger(first, second, report.enter);
        SendTrigger(second, first, report.enter);
        return;
    }
    // The sign is 1 when first receives and -1 when second does. Say the ground is first and a
    // ball lands on it at 5: the stored velocity is (0, -5) and the stored normal (0, 1). The
    // ground gets (0, -5) with normal (0, -1), the ball gets (0, 5) with normal (0, 1), so each
    // normal points towards its receiver.
    auto send = [&report, this](Collider2D& self, Collider2D& other, float sign) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherRigidbody = self.attachedRigidbody();
        collision.gameObject = &other.gameObject();
        // Stored from first towards second; each side sees the incoming one's motion.
        collision.relativeVelocity = report.contact.relativeVelocity * sign;
        collision.contacts.clear();
        for (int i = 0; i < report.contact.pointCount; ++i) {
            collision.contacts.push_back({report.contact.points[static_cast<size_t>(i)], report.contact.normal * -sign,
                                          collision.collider, collision.otherCollider, collision.rigidbody,
                                          collision.otherRigidbody, collision.relativeVelocity});
        }
        ForEachReceiver(self, [&](Component& c) {
            if (report.enter) {
                c.OnCollisionEnter2D(collision);
            } else {
                c.OnCollisionExit2D(collision);
            }
        });
    };
    send(first, second, 1.0f);
    send(second, first, -1.0f);
}

void ContactTracker::Forget(const Collider2D& collider)
{
    auto names = [&collider](const Key& k) { return k.first == &collider || k.second == &collider; };
    std::erase_if(pairs, [&](const auto& entry) { return names(entry.first); });
    std::erase_if(touched, names);
    // Cleared rather than erased: Deliver may be walking this list.
    for (Report& report : reports) {
        if (names(report.key)) report.key = {nullptr, nullptr};
    }
}

} // namespace dh
