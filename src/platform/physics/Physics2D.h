/*
 * A static front to the active scene's physics world that keeps no state of its own. Callers pass
 * world units and layer masks, and ActiveWorld picks the world that answers.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

namespace dh {

class Collider2D;
class PhysicsWorld;

// Queries and settings of the active scene's physics world. Masks are layer bit sets.
class Physics2D {
public:
    // A mask for layers 3 and 5 is (1u << 3) | (1u << 5), which is 40.
    static constexpr uint32_t AllLayers = ~0u;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity, uint32_t layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, uint32_t layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, uint32_t layerMask = AllLayers);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static Vector2 gravity();
    static void SetGravity(Vector2 value);

    static PhysicsWorld& ActiveWorld();
};

} // namespace dh
