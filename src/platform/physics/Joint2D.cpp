/*
 * Keeps one Box2D joint in step with a component's settings, its enabled state and the two bodies
 * it ties. Setters store the value, mark the joint dirty and ask the world for a sync;
 * SyncWithWorld then destroys an outdated joint and has the subclass make a new one.
 */
#include "platform/physics/Joint2D.h"

#include "platform/physics/B2Convert.h"
#include "platform/physics/Box2DAccess.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

Joint2D::~Joint2D()
{
    // After ForgetWorld the joint is null, so a component that outlives its world does not touch
    // it here.
    if (joint) DestroyJoint();
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::ConnectedBodyGone(const Rigidbody2D& body)
{
    if (connected != &body) return;
    connected = nullptr;
    // A null connected body otherwise means the ground, so without this flag the next sync would
    // pin this body to the world.
    connectedLost = true;
    joint = nullptr;  // Box2D removed it with the body
}

void Joint2D::SetConnectedBody(Rigidbody2D* body)
{
    connected = body;
    connectedLost = false;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool value)
{
    collideConnected = value;
    Rebuild();
}

void Joint2D::SetAnchor(Vector2 local)
{
    anchorValue = local;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 local)
{
    connectedAnchorValue = local;
    autoConfigureConnectedAnchor = false;
    Rebuild();
}

void Joint2D::Rebuild()
{
    dirty = true;
    RequestSync();
}

b2Vec2 Joint2D::AnchorInMetres() const { return ToMetres(anchorValue, UnitsPerMetre()); }

b2Vec2 Joint2D::ConnectedAnchorInMetres(b2Body& a, b2Body& b) const
{
    if (!autoConfigureConnectedAnchor) return ToMetres(connectedAnchorValue, UnitsPerMetre());
    // Takes the anchor through world space, so both anchors meet at the current poses. With a at
    // (3, 0), b at (1, 0), no rotation and a zero anchor, the result is (2, 0).
    return b.GetLocalPoint(a.GetWorldPoint(AnchorInMetres()));
}

float Joint2D::TorqueInMetres(float torque) const
{
    float s = UnitsPerMetre();
    // At 100 units per metre a torque of 10000 becomes 1.
    return torque / (s * s);
}

void Joint2D::SyncWithWorld()
{
    if (joint && (dirty || !isActiveAndEnabled())) DestroyJoint();
    dirty = false;
    if (joint || !isActiveAndEnabled() || connectedLost) return;
    Rigidbody2D* own = attachedRigidbody();
    if (!own) {
        RefuseOnce("Joint2D", "no Rigidbody2D on this object, so the joint does nothing");
        return;
    }
    if (own == connected) {
        RefuseOnce("Joint2D", "connected to its own body, so the joint does nothing");
        return;
    }
    PhysicsWorld& world = World();
    b2Body* a = Box2DAccess::Body(*own);
    b2Body* b = connected ? Box2DAccess::Body(*connected) : &Box2DAccess::Ground(world);
    if (!a || !b) {
        world.WaitForBodies(*this);
        return;
    }
    joint = CreateJoint(Box2DAccess::World(world), *a, *b);
    // Lets the world's destruction listener find this component when Box2D removes the joint along
    // with a body.
    joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    world.AddJoint(*this);
}

void Joint2D::DestroyJoint()
{
    b2Joint* gone = joint;
    joint = nullptr;
    World().RemoveJoint(*this);
    Box2DAccess::World(World()).DestroyJoint(gone);
}

void Joint2D::ReadProperties(PropertyReader& reader)
{
    reader.Ref("connectedBody", connected);
    reader.Read("enableCollision", collideConnected);
    reader.Read("anchor", anchorValue);
    if (reader.Has("connectedAnchor")) {
        reader.Read("connectedAnchor", connectedAnchorValue);
        autoConfigureConnectedAnchor = false;
    }
    // Read last, so the scene can turn automatic anchoring back on even when it gives a
    // connectedAnchor.
    reader.Read("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
}

} // namespace dh
