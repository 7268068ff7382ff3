/*
 * Forwards static queries and settings to the physics world of whichever scene is active at the
 * time of the call. No world is cached here, so after a change of scene the same call reaches
 * another world.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"

namespace dh {

PhysicsWorld& Physics2D::ActiveWorld() { return SceneManager::ActiveScene().Service<PhysicsWorld>(); }

// The direction need not have unit length, as the world normalizes it; a zero direction gives an
// empty hit.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask)
{
    return ActiveWorld().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, uint32_t layerMask)
{
    return ActiveWorld().OverlapCircle(point, radius, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask)
{
    return ActiveWorld().OverlapCircleAll(point, radius, layerMask);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { ActiveWorld().IgnoreLayerCollision(layerA, layerB, ignore); }

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return ActiveWorld().GetIgnoreLayerCollision(layerA, layerB); }

Vector2 Physics2D::gravity() { return ActiveWorld().gravity(); }

void Physics2D::SetGravity(Vector2 value) { ActiveWorld().SetGravity(value); }

} // namespace dh
