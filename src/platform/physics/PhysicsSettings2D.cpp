/*
 * Loads a scene's physics settings and hands them to its world when the component wakes.
 * ReadProperties fills the fields; Awake applies the scale first, because changing it rescales
 * gravity, and a gravity given in the scene must overwrite that.
 */
#include "platform/physics/PhysicsSettings2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/scene/Scene.h"

namespace dh {

DH_REGISTER_COMPONENT(PhysicsSettings2D);

void PhysicsSettings2D::ReadProperties(PropertyReader& reader)
{
    reader.Read("unitsPerMetre", unitsPerMetre);
    if (reader.Has("gravity")) {
        Vector2 value;
        reader.Read("gravity", value);
        gravity = value;
    }
    // [[8, 17], [9, 18]]: pairs of layer numbers, read as points to reuse the list reader.
    std::vector<Vector2> pairs;
    reader.Read("ignoreLayerCollisions", pairs);
    for (Vector2 pair : pairs) {
        int a = static_cast<int>(pair.x), b = static_cast<int>(pair.y);
        // Comparing the cast value with the original catches fractions: 8.5 becomes 8, which
        // differs. A bad pair is skipped and the others are kept.
        if (a < 0 || a > 31 || b < 0 || b > 31 || static_cast<float>(a) != pair.x || static_cast<float>(b) != pair.y) {
            reader.Error("ignoreLayerCollisions holds pairs of layers 0 to 31");
            continue;
        }
        ignoredLayerPairs.emplace_back(a, b);
    }
}

void PhysicsSettings2D::Awake()
{
    PhysicsWorld& world = gameObject().scene().Service<PhysicsWorld>();
    // The world refuses a scale once it has bodies, so an unchanged one is not sent.
    if (unitsPerMetre != world.UnitsPerMetre()) world.SetUnitsPerMetre(unitsPerMetre);
    if (gravity) world.SetGravity(*gravity);
    for (auto [a, b] : ignoredLayerPairs) world.IgnoreLayerCollision(a, b);
}

} // namespace dh
