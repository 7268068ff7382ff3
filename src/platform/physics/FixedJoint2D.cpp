/*
 * Welds two bodies together in the pose they have when the joint is created.
 */
#include "platform/physics/FixedJoint2D.h"

#include "platform/physics/B2Convert.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(FixedJoint2D);

b2Joint* FixedJoint2D::CreateJoint(b2World& physics, b2Body& a, b2Body& b)
{
    b2WeldJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.collideConnected = enableCollision();
    def.localAnchorA = AnchorInMetres();
    def.localAnchorB = ConnectedAnchorInMetres(a, b);
    // Taking the present angle difference as the rest angle keeps the weld from turning the bodies
    // on creation.
    def.referenceAngle = b.GetAngle() - a.GetAngle();
    // Stiffness left at zero makes a rigid weld. The helper derives stiffness and damping from
    // both bodies' inertia.
    if (frequency > 0.0f) b2AngularStiffness(def.stiffness, def.damping, frequency, dampingRatio, &a, &b);
    return physics.CreateJoint(&def);
}

void FixedJoint2D::ReadProperties(PropertyReader& reader)
{
    Joint2D::ReadProperties(reader);
    reader.Read("frequency", frequency);
    reader.Read("dampingRatio", dampingRatio);
}

} // namespace dh
