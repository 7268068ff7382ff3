/*
 * Turns a plain object into a box trigger, adding a body only where none exists.
 */
#include "run/TriggerArea.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace dh {

BoxCollider2D* TriggerArea::Add(GameObject& object, Vector2 size, Vector2 offset, bool moving)
{
    // Tested before anything is added, so an object with its own collider gets no body either.
    if (object.GetComponent<Collider2D>()) return nullptr;
    // A body already present keeps its own settings, and `moving` then has no effect.
    if (!object.GetComponent<Rigidbody2D>()) {
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetBodyType(moving ? RigidbodyType2D::Dynamic : RigidbodyType2D::Static);
        body.SetGravityScale(0.0f);
        if (moving) body.SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    }
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetOffset(offset);
    box.SetTrigger(true);
    return &box;
}

} // namespace dh
