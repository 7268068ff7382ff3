/*
 * Gives an object a static trigger box, adding a body just when it has none; an object that
 * already has a collider is left untouched.
 */
#include "zombies/TriggerArea.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"

namespace dh {

void TriggerArea::Make(GameObject& object, Vector2 size)
{
    if (object.GetComponent<Collider2D>()) return;
    if (!object.GetComponent<Rigidbody2D>()) object.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(true);
}

} // namespace dh
