#pragma once
#include "platform/physics/Joint2D.h"

namespace dh {

// Degrees this body may turn (counter-clockwise positive) against the connected body, from
// the angle between them when the joint was made.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 0.0f;
};

// A pin: the bodies turn about the anchor, within limits while useLimits is on.
class HingeJoint2D : public Joint2D {
public:
    bool useLimits() const { return limitsOn; }
    void SetUseLimits(bool value);
    const JointAngleLimits2D& limits() const { return limitsValue; }
    void SetLimits(JointAngleLimits2D value);
    bool useMotor() const { return motorOn; }
    void SetUseMotor(bool value);
    const JointMotor2D& motor() const { return motorValue; }
    void SetMotor(JointMotor2D value);
    float jointAngle() const;  // degrees

    void ReadProperties(PropertyReader& reader) override;

protected:
    b2Joint* CreateJoint(b2World& physics, b2Body& a, b2Body& b) override;

private:
    void Apply();

    bool limitsOn = false;
    JointAngleLimits2D limitsValue;
    bool motorOn = false;
    JointMotor2D motorValue;
};

} // namespace dh
