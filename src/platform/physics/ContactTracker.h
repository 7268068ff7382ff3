#pragma once
#include <box2d/box2d.h>

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/Collision2D.h"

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
    // Held by value, so that steady contact traffic allocates nothing.
    struct Contact {
        std::array<Vector2, b2_maxManifoldPoints> points{};
        int pointCount = 0;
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

    // Pairs come and go all the time (bones on the ground, pieces flying): their map nodes
    // are recycled rather than freed, so a steady run allocates none.
    template <class T> struct RecyclingAllocator {
        using value_type = T;
        RecyclingAllocator() = default;
        template <class U> RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}
        T* allocate(size_t n)
        {
            std::vector<T*>& spare = Spare();
            if (n == 1 && !spare.empty()) {
                T* reused = spare.back();
                spare.pop_back();
                return reused;
            }
            return static_cast<T*>(::operator new(n * sizeof(T)));
        }
        void deallocate(T* p, size_t n) noexcept
        {
            if (n == 1) {
                Spare().push_back(p);
                return;
            }
            ::operator delete(p);
        }
        // Never torn down, so the nodes it keeps stay reachable to the end of the program.
        static std::vector<T*>& Spare()
        {
            static auto* spare = new std::vector<T*>();
            return *spare;
        }
        template <class U> bool operator==(const RecyclingAllocator<U>&) const noexcept { return true; }
    };
    using PairMap = std::unordered_map<Key, Pair, KeyHash, std::equal_to<Key>, RecyclingAllocator<std::pair<const Key, Pair>>>;
    PairMap pairs;
    std::vector<Key> touched;
    std::vector<Report> reports;
    Collision2D collision;   // handed to each receiver in turn; its contact list keeps its room
    bool delivering = false;
};

} // namespace dh
