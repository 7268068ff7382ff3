/*
 * Retires what touches it according to the object's layer; a switched-off pool copy is free for
 * ObjectPooler::GetObject to hand out again, and a broken Obstacle reassembles in its OnDisable.
 */
#include "run/obstacles/ObjectCollector.h"

#include "core/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "run/scenery/Geyser.h"

namespace dh {

ObjectCollector::ObjectCollector() : ViewEdgeArea(Layers::OBJCOLLECTOR, false) {}

void ObjectCollector::OnTriggerEnter2D(Collider2D& other)
{
    Rigidbody2D* body = other.attachedRigidbody();
    // A collider may sit on a child, so the body's object, where there is one, decides the layer
    // and is the one switched off.
    GameObject& object = body ? body->gameObject() : other.gameObject();
    switch (object.layer) {
    case Layers::OBSTACLE:
    case Layers::ZOMBIE:
    case Layers::BROKENBEAMCRATE: object.SetActive(false); break;
    case Layers::GEYSER:
        if (auto* geyser = object.GetComponentInParent<Geyser>()) geyser->StopGeyserSound();
        break;
    default: break;
    }
}

DH_REGISTER_COMPONENT(ObjectCollector);

} // namespace dh
