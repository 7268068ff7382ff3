#pragma once
#include "platform/math/Vector2.h"

namespace dh {

class GameObject;

// A still box area that reports what enters it: a static body with a trigger, unless the
// object already has its own collider.
class TriggerArea {
public:
    static void Make(GameObject& object, Vector2 size);
};

} // namespace dh
