#pragma once
#include "platform/math/Vector2.h"
#include "platform/physics/PhysicsComponent.h"

class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace dh {

class Rigidbody2D;

// Speed in degrees per second, torque in N·m.
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

// Base of the joints. A joint sits on an object with a Rigidbody2D and ties it to
// connectedBody (or to a fixed point in the world when that is null). anchor is local to
// this body, connectedAnchor local to the connected one; by default the connected anchor
// is wherever the anchor lies when the joint is made. Switching the component off removes
// the Box2D joint (after the step when asked inside a callback); on makes it again.
class Joint2D : public PhysicsComponent {
public:
    ~Joint2D() override;

    Rigidbody2D* attachedRigidbody() const;
    Rigidbody2D* connectedBody() const { return connected; }
    void SetConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return collideConnected; }
    void SetEnableCollision(bool value);
    Vector2 anchor() const { return anchorValue; }
    void SetAnchor(Vector2 local);
    Vector2 connectedAnchor() const { return connectedAnchorValue; }
    void SetConnectedAnchor(Vector2 local);
    bool autoConfigureConnectedAnchor = true;

    // True while the Box2D joint exists.
    bool IsActive() const { return joint != nullptr; }

    void ReadProperties(PropertyReader& reader) override;

    // Plumbing for the world.
    void SyncWithWorld() override;
    void ForgetWorld() override { joint = nullptr; }
    void JointDestroyed() { joint = nullptr; }
    // The connected body's component is being freed: the joint stays off from now on.
    void ConnectedBodyGone(const Rigidbody2D& body);
    virtual void BeforeStep() {}

protected:
    // Makes the Box2D joint between a (this body) and b (the connected body or ground).
    virtual b2Joint* CreateJoint(b2World& physics, b2Body& a, b2Body& b) = 0;
    // The anchors in Box2D metres, in a's and b's frames.
    b2Vec2 AnchorInMetres() const;
    b2Vec2 ConnectedAnchorInMetres(b2Body& a, b2Body& b) const;
    // A torque in Box2D's units (it carries length squared).
    float TorqueInMetres(float torque) const;
    // A setting changed: remake the joint.
    void Rebuild();
    b2Joint* joint = nullptr;

private:
    void DestroyJoint();

    Rigidbody2D* connected = nullptr;
    bool collideConnected = false;
    Vector2 anchorValue;
    Vector2 connectedAnchorValue;
    bool dirty = false;
    bool connectedLost = false;
};

} // namespace dh
