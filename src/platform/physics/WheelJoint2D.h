#pragma once
#include "platform/physics/Joint2D.h"

namespace dh {

// Spring along `angle` (degrees in this body's frame; 90 is straight up).
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;
    float angle = 90.0f;
};

// A wheel on a sprung axle: the connected body (the wheel) slides along the suspension
// axis and turns freely, or is driven by the motor while useMotor is on.
class WheelJoint2D : public Joint2D {
public:
    const JointSuspension2D& suspension() const { return suspensionValue; }
    void SetSuspension(JointSuspension2D value);
    bool useMotor() const { return motorOn; }
    void SetUseMotor(bool value);
    const JointMotor2D& motor() const { return motorValue; }
    void SetMotor(JointMotor2D value);
    // Current spin of the wheel relative to the body, degrees per second.
    float jointSpeed() const;
    // Current travel along the axis.
    float jointTranslation() const;

    void ReadProperties(PropertyReader& reader) override;
    void BeforeStep() override;

protected:
    b2Joint* CreateJoint(b2World& physics, b2Body& a, b2Body& b) override;

private:
    void ApplyMotor();

    JointSuspension2D suspensionValue;
    bool motorOn = false;
    JointMotor2D motorValue;
};

} // namespace dh
