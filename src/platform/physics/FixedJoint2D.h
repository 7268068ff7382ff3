#pragma once
#include "platform/physics/Joint2D.h"

namespace dh {

// Holds the connected body at its present offset and angle. frequency 0 is rigid; above
// 0 the hold is an angular spring with that frequency and damping ratio.
class FixedJoint2D : public Joint2D {
public:
    float frequency = 0.0f;
    float dampingRatio = 0.0f;

    void ReadProperties(PropertyReader& reader) override;

protected:
    b2Joint* CreateJoint(b2World& physics, b2Body& a, b2Body& b) override;
};

} // namespace dh
