#pragma once
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace dh {

// Shared geometry of lines and terrain edges: joined normals of a polyline.
namespace Polyline {

// One unit normal per point, to the left of the direction of travel, averaged at joints and
// lengthened so that offset edges stay parallel (limited at sharp corners).
std::vector<Vector2> JoinNormals(const std::vector<Vector2>& points, bool closed = false);
Rect Bounds(const std::vector<Vector2>& points);

} // namespace Polyline
} // namespace dh
