#pragma once
// The Box2D objects behind the physics classes, for the physics code itself and for the
// benches that measure Box2D directly. Game code never includes this header.
#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace dh {

struct Box2DAccess {
    static b2World& World(PhysicsWorld& world) { return *world.world; }
    static b2Body& Ground(PhysicsWorld& world) { return *world.ground; }
    // Null until the body exists in the world.
    static b2Body* Body(const Rigidbody2D& body) { return body.body; }
};

} // namespace dh
