#pragma once
#include <optional>

namespace dh {

class PropertyReader;

// Surface of a collider: friction and bounciness (restitution), mixed as Box2D mixes them
// (friction by geometric mean, bounciness by maximum).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    bool operator==(const PhysicsMaterial2D&) const = default;

    // Scene fields "friction" and "bounciness" give a body or collider its own material.
    static void Read(PropertyReader& reader, std::optional<PhysicsMaterial2D>& material);
};

} // namespace dh
