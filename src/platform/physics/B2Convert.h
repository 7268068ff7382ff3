#pragma once
#include <box2d/box2d.h>

#include "platform/math/Vector2.h"

namespace dh {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

} // namespace dh
