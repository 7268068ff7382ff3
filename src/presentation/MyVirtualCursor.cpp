/*
 * Finds the scene object named "EventSystem" once in Awake and passes each hit test straight to
 * the static raycast, which is not handed that object.
 */
#include "presentation/MyVirtualCursor.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"

namespace dh {

DH_REGISTER_COMPONENT(MyVirtualCursor);

void MyVirtualCursor::Awake() { eventSystem = gameObject().scene().Find("EventSystem"); }

std::vector<GameObject*> MyVirtualCursor::Klik(Vector2 position) const { return EventSystem::RaycastAll(position); }

} // namespace dh
