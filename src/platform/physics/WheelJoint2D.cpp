/*
 * Builds a Box2D wheel joint from settings kept in degrees and engine units, converting to radians
 * and metres on the way in and back again when speed and travel are read. CreateJoint fills the
 * definition from the stored values; later motor changes go straight to the live joint through
 * ApplyMotor, while spring changes wait for BeforeStep. Values set before a joint exists stay in
 * the object and are used when it is created.
 */
#include "platform/physics/WheelJoint2D.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/B2Convert.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(WheelJoint2D);

namespace {

b2WheelJoint* AsWheel(b2Joint* joint) { return static_cast<b2WheelJoint*>(joint); }

} // namespace

b2Joint* WheelJoint2D::CreateJoint(b2World& physics, b2Body& a, b2Body& b)
{
    b2WheelJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.collideConnected = enableCollision();
    def.localAnchorA = AnchorInMetres();
    def.localAnchorB = ConnectedAnchorInMetres(a, b);
    float radians = suspensionValue.angle * Mathf::Deg2Rad;
    // A unit vector in body A's frame: an angle of 90 gives (0, 1) up to rounding, so the wheel
    // travels along that body's own up direction.
    def.localAxisA = {std::cos(radians), std::sin(radians)};
    def.enableMotor = motorOn;
    def.motorSpeed = motorValue.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = TorqueInMetres(motorValue.maxMotorTorque);
    b2LinearStiffness(def.stiffness, def.damping, suspensionValue.frequency, suspensionValue.dampingRatio, &a, &b);
    return physics.CreateJoint(&def);
}

void WheelJoint2D::BeforeStep()
{
    // The spring follows the bodies' current masses, as the frequency promises.
    b2WheelJoint* wheel = AsWheel(joint);
    float stiffness = 0.0f, damping = 0.0f;
    // Stiffness is derived from both masses: if they double, it must double too for the spring to
    // keep the same frequency.
    b2LinearStiffness(stiffness, damping, suspensionValue.frequency, suspensionValue.dampingRatio, wheel->GetBodyA(), wheel->GetBodyB());
    wheel->SetStiffness(stiffness);
    wheel->SetDamping(damping);
}

void WheelJoint2D::SetSuspension(JointSuspension2D value)
{
    // NaN compares false with everything, so the tests against 0 alone would let it through.
    bool valid = std::isfinite(value.angle) && std::isfinite(value.frequency) && std::isfinite(value.dampingRatio);
    if (!valid || value.frequency < 0.0f || value.dampingRatio < 0.0f) {
        RefuseOnce("WheelJoint2D", "suspension needs finite values, frequency and damping ratio not below 0");
        return;
    }
    // The axis is fixed when the joint is created, so a new angle needs a rebuild. Frequency and
    // damping ratio do not, since BeforeStep applies them to the existing joint.
    bool axisChanged = value.angle != suspensionValue.angle;
    suspensionValue = value;
    if (axisChanged) Rebuild();
}

void WheelJoint2D::SetUseMotor(bool value)
{
    motorOn = value;
    ApplyMotor();
}

void WheelJoint2D::SetMotor(JointMotor2D value)
{
    motorValue = value;
    ApplyMotor();
}

void WheelJoint2D::ApplyMotor()
{
    if (!joint) return;
    b2WheelJoint* wheel = AsWheel(joint);
    wheel->EnableMotor(motorOn);
    wheel->SetMotorSpeed(motorValue.motorSpeed * Mathf::Deg2Rad);
    wheel->SetMaxMotorTorque(TorqueInMetres(motorValue.maxMotorTorque));
    // Box2D does not simulate sleeping bodies, so a wheel at rest must be woken for the new motor
    // setting to show.
    wheel->GetBodyA()->SetAwake(true);
    wheel->GetBodyB()->SetAwake(true);
}

float WheelJoint2D::jointSpeed() const { return joint ? AsWheel(joint)->GetJointAngularSpeed() * Mathf::Rad2Deg : 0.0f; }

float WheelJoint2D::jointTranslation() const { return joint ? AsWheel(joint)->GetJointTranslation() * UnitsPerMetre() : 0.0f; }

void WheelJoint2D::ReadProperties(PropertyReader& reader)
{
    Joint2D::ReadProperties(reader);
    reader.Read("dampingRatio", suspensionValue.dampingRatio);
    reader.Read("frequency", suspensionValue.frequency);
    reader.Read("angle", suspensionValue.angle);
    if (reader.Has("axis")) {
        Vector2 axis{0.0f, 1.0f};
        reader.Read("axis", axis);
        // A usable axis replaces the angle read above: (1, 1) gives 45 degrees. A zero vector has
        // no direction and leaves the angle alone.
        if (axis.SqrMagnitude() > 0.0f) suspensionValue.angle = Mathf::Atan2(axis.y, axis.x) * Mathf::Rad2Deg;
    }
    reader.Read("useMotor", motorOn);
    reader.Read("motorSpeed", motorValue.motorSpeed);
    reader.Read("maxMotorTorque", motorValue.maxMotorTorque);
}

} // namespace dh
