#pragma once
#include <box2d/box2d.h>

#include "platform/math/Vector2.h"

namespace dh {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Transforms use world units; Box2D works in metres. They are the same but in a world set
// otherwise (an interface canvas: 100 reference pixels to the metre).
inline b2Vec2 ToMetres(Vector2 v, float unitsPerMetre) { return {v.x / unitsPerMetre, v.y / unitsPerMetre}; }
inline Vector2 ToUnits(const b2Vec2& v, float unitsPerMetre) { return {v.x * unitsPerMetre, v.y * unitsPerMetre}; }

} // namespace dh
