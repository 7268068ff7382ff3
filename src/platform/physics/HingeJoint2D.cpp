/*
 * Builds and tunes a Box2D revolute joint from settings kept in degrees. The setters store a value
 * and push the whole set to the live joint through Apply, so nothing is rebuilt. While no joint
 * exists the values just wait in the fields, and CreateJoint reads them when the base class asks
 * for a joint. Scene loading fills the same fields without calling Apply.
 */
#include "platform/physics/HingeJoint2D.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/B2Convert.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(HingeJoint2D);

namespace {

b2RevoluteJoint* AsRevolute(b2Joint* joint) { return static_cast<b2RevoluteJoint*>(joint); }

} // namespace

b2Joint* HingeJoint2D::CreateJoint(b2World& physics, b2Body& a, b2Body& b)
{
    // Box2D measures the angle of its body B against body A: the connected body is A, so the
    // angle and the limits are this body's turn against the connected one.
    b2RevoluteJointDef def;
    def.bodyA = &b;
    def.bodyB = &a;
    def.collideConnected = enableCollision();
    def.localAnchorA = ConnectedAnchorInMetres(a, b);
    def.localAnchorB = AnchorInMetres();
    // Makes the joint angle zero in the pose at creation. With this body at 30 degrees and the
    // connected one at 10, the reference is 20 degrees (in radians), and the limits count from
    // there.
    def.referenceAngle = a.GetAngle() - b.GetAngle();
    def.enableLimit = limitsOn;
    // Box2D needs lower <= upper, so a pair given as 30 and -10 becomes -10 to 30.
    def.lowerAngle = std::min(limitsValue.min, limitsValue.max) * Mathf::Deg2Rad;
    def.upperAngle = std::max(limitsValue.min, limitsValue.max) * Mathf::Deg2Rad;
    def.enableMotor = motorOn;
    def.motorSpeed = motorValue.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = TorqueInMetres(motorValue.maxMotorTorque);
    return physics.CreateJoint(&def);
}

void HingeJoint2D::Apply()
{
    if (!joint) return;
    b2RevoluteJoint* hinge = AsRevolute(joint);
    hinge->EnableLimit(limitsOn);
    hinge->SetLimits(std::min(limitsValue.min, limitsValue.max) * Mathf::Deg2Rad,
                     std::max(limitsValue.min, limitsValue.max) * Mathf::Deg2Rad);
    hinge->EnableMotor(motorOn);
    hinge->SetMotorSpeed(motorValue.motorSpeed * Mathf::Deg2Rad);
    hinge->SetMaxMotorTorque(TorqueInMetres(motorValue.maxMotorTorque));
    // Box2D does not simulate sleeping bodies, so both ends are woken to react to the new
    // settings.
    hinge->GetBodyA()->SetAwake(true);
    hinge->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::SetUseLimits(bool value)
{
    limitsOn = value;
    Apply();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D value)
{
    // Refused limits leave the previous ones in force.
    if (!std::isfinite(value.min) || !std::isfinite(value.max)) {
        RefuseOnce("HingeJoint2D", "limits must be finite numbers");
        return;
    }
    limitsValue = value;
    Apply();
}

void HingeJoint2D::SetUseMotor(bool value)
{
    motorOn = value;
    Apply();
}

void HingeJoint2D::SetMotor(JointMotor2D value)
{
    motorValue = value;
    Apply();
}

float HingeJoint2D::jointAngle() const { return joint ? AsRevolute(joint)->GetJointAngle() * Mathf::Rad2Deg : 0.0f; }

void HingeJoint2D::ReadProperties(PropertyReader& reader)
{
    Joint2D::ReadProperties(reader);
    reader.Read("useLimits", limitsOn);
    reader.Read("lowerAngle", limitsValue.min);
    reader.Read("upperAngle", limitsValue.max);
    reader.Read("useMotor", motorOn);
    reader.Read("motorSpeed", motorValue.motorSpeed);
    reader.Read("maxMotorTorque", motorValue.maxMotorTorque);
}

} // namespace dh
