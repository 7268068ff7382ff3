#pragma once
#include "platform/math/Vector2.h"

namespace dh {

class Collider2D;
class Rigidbody2D;

// The closest hit of a ray cast; converts to false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace dh
