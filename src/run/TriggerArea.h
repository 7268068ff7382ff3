#pragma once
#include "platform/math/Vector2.h"

namespace dh {

class BoxCollider2D;
class GameObject;

// The box trigger that level objects authored only by their size stand in: a static body
// (or a dynamic one without gravity, for an area that moves) and a trigger collider.
// An object that brings a collider of its own keeps it, and nullptr comes back.
struct TriggerArea {
    static BoxCollider2D* Add(GameObject& object, Vector2 size, Vector2 offset = {}, bool moving = false);
};

} // namespace dh
