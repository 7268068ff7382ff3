#pragma once
#include <box2d/box2d.h>

#include <unordered_map>
#include <vector>

#include "platform/math/Vector2.h"

namespace dh {

class Collider2D;

// Turns Box2D's per-fixture contacts into per-collider enter and exit reports. A capsule's
// three shapes or a chain's segments count as one collider: a pair enters when its first
// fixture contact begins and exits when its last one ends, judged over a whole step so that
// a wheel rolling from one chain segment to the next reports nothing.
class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Turns this step's contact changes into reports.
    void Flush();
    // Delivers the queued reports (including any queued while delivering).
    void Deliver();
    bool HasReports() const { return !reports.empty(); }
    float unitsPerMetre = 1.0f;
    // A collider is going away: forget every pair and report that names it.
    void Forget(const Collider2D& collider);

private:
    struct Key {
        Collider2D* first;
        Collider2D* second;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept;
    };
    // What the first contact of a pair looked like, oriented from first to second.
    struct Contact {
        std::vector<Vector2> points;
        Vector2 normal;
        Vector2 relativeVelocity;  // second's velocity minus first's at the first point
    };
    struct Pair {
        int count = 0;
        int countBefore = 0;
        bool touched = false;
        bool trigger = false;
        Contact enter;
    };
    struct Report {
        Key key;
        bool enter;
        bool trigger;
        Contact contact;
    };

    Key KeyOf(b2Contact* contact, bool& swapped) const;
    Pair& Touch(const Key& key);
    void DeliverOne(const Report& report);

    std::unordered_map<Key, Pair, KeyHash> pairs;
    std::vector<Key> touched;
    std::vector<Report> reports;
    bool delivering = false;
};

} // namespace dh
