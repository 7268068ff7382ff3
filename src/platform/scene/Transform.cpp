/*
 * Converts points, directions, angles and depth between an object's local space and the world by
 * walking the parent chain that GameObject holds. World values are worked out anew on each call,
 * so a change to a parent shows up in its children at once. Points take scale, rotation and
 * placement at each level, while depth is only added up. Setters turn a world value into the
 * parent's space and store the local result. Even const point conversions may rewrite the cached
 * turns.
 */
#include "platform/scene/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"

namespace dh {

namespace {

Vector2 RotateBy(Vector2 v, float degrees)
{
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Vector2 Transform::Rotate(Vector2 v, float degrees, Turn& cached)
{
    // Bit for bit what RotateBy gives: the same cosine and sine of the same angle (compared
    // by its bits, so -0 and NaN are angles of their own).
    if (std::bit_cast<uint32_t>(degrees) != std::bit_cast<uint32_t>(cached.degrees)) {
        float r = degrees * Mathf::Deg2Rad;
        cached = {degrees, std::cos(r), std::sin(r)};
    }
    return {v.x * cached.cos - v.y * cached.sin, v.x * cached.sin + v.y * cached.cos};
}

Vector2 Transform::RotateByLocal(Vector2 v) const { return Rotate(v, localRotation, forward); }

Vector2 Transform::RotateBackByLocal(Vector2 v) const { return Rotate(v, -localRotation, backward); }

float Transform::WorldZ() const
{
    Transform* p = parent();
    return p ? p->WorldZ() + Placement().z : Placement().z;
}

Transform* Transform::parent() const
{
    GameObject* p = object->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const
{
    Transform* p = parent();
    Vector3 local = Placement();
    if (!p) return local;
    Vector2 world = p->TransformPoint(local);
    return {world.x, world.y, p->WorldZ() + local.z};
}

void Transform::SetPosition(Vector3 world)
{
    Transform* p = parent();
    if (!p) {
        SetLocalPlacement(world);
        return;
    }
    // Depth skips the inverse because parents neither scale nor rotate z: world z 5 under a parent
    // at depth 2 stores 3.
    Vector2 local = p->InverseTransformPoint(world);
    SetLocalPlacement({local.x, local.y, world.z - p->WorldZ()});
}

float Transform::rotation() const
{
    Transform* p = parent();
    return p ? p->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees)
{
    Transform* p = parent();
    // Angles are not wrapped: 350 under a parent at 20 stores 330, and -10 stores -30.
    localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vector3 Transform::lossyScale() const
{
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

Vector2 Transform::TransformPoint(Vector2 local) const
{
    TransformPoints(&local, 1);
    return local;
}

void Transform::TransformPoints(Vector2* points, size_t count) const
{
    // Each level scales, turns and places every point, from this object up to the root.
    for (const Transform* level = this; level; level = level->parent()) {
        const Vector2 placement(level->Placement());
        for (size_t i = 0; i < count; ++i) {
            // Scale must come before the turn. With scale (2, 1), rotation 90 and placement (5,
            // 0), point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
            Vector2 scaled{points[i].x * level->localScale.x, points[i].y * level->localScale.y};
            points[i] = level->RotateByLocal(scaled) + placement;
        }
    }
}

Vector2 Transform::InverseTransformPoint(Vector2 world) const
{
    Transform* p = parent();
    // Ancestors are undone first, root downwards, the reverse of TransformPoints.
    Vector2 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector2 unrotated = RotateBackByLocal(inParent - Vector2(Placement()));
    // A zero scale has no inverse, so that axis is left undivided, which avoids infinity or NaN.
    float sx = localScale.x != 0.0f ? localScale.x : 1.0f;
    float sy = localScale.y != 0.0f ? localScale.y : 1.0f;
    return {unrotated.x / sx, unrotated.y / sy};
}

// Uses only the summed rotation, so scale and placement leave a direction's length unchanged.
Vector2 Transform::TransformDirection(Vector2 local) const { return RotateBy(local, rotation()); }

} // namespace dh
