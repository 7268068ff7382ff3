#pragma once
#include <vector>

#include "platform/math/Vector2.h"

namespace dh {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One contact point as seen by the receiving collider: the normal points from the incoming
// collider towards the receiver.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    Collider2D* collider = nullptr;       // incoming
    Collider2D* otherCollider = nullptr;  // receiving
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    Vector2 relativeVelocity;
};

// A collision report as the receiving collider sees it. As in the engine conventions the
// game is written for, `collider`, `rigidbody` and `gameObject` are the incoming side and
// `otherCollider` / `otherRigidbody` the receiver. relativeVelocity is the incoming body's
// velocity minus the receiver's at the first contact point (zero on exit). Exit reports
// carry no contacts.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D* GetContact(int index) const
    {
        return index >= 0 && index < contactCount() ? &contacts[static_cast<size_t>(index)] : nullptr;
    }
};

} // namespace dh
