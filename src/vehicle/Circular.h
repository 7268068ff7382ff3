#pragma once
#include "platform/scene/Component.h"

namespace dh {

// A spinning saw: turns its object about the view axis every physics step. Its colliders
// sit on the saw layer, which zombies take as deadly.
class Circular : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void FixedUpdate() override;

    float circularSpeed = 500.0f;   // degrees per second
};

} // namespace dh
