/*
 * Turns a list of points into a solid band of triangles. Draw and bounds both start from
 * WorldPoints, so they agree on where the line lies; Draw then puts a pair of vertices either side
 * of each point and joins neighbouring pairs.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/Affine2.h"
#include "platform/render/DrawList.h"
#include "platform/render/Polyline.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(LineRenderer);

// The result refers to points or to the shared worldPoints, which the next call refills, so finish
// with it before calling again.
const std::vector<Vector2>& LineRenderer::WorldPoints() const
{
    if (useWorldSpace) return points;
    const Affine2 toWorld = Affine2::Of(transform());
    worldPoints.clear();
    for (Vector2 p : points) worldPoints.push_back(toWorld(p));
    return worldPoints;
}

Rect LineRenderer::bounds() const
{
    Rect box = Polyline::Bounds(WorldPoints());
    const float half = width * 0.5f;
    return {box.x - half, box.y - half, box.width + width, box.height + width};
}

void LineRenderer::Draw(DrawList& list) const
{
    const std::vector<Vector2>& world = WorldPoints();
    if (world.size() < 2 || width <= 0.0f || color.a <= 0.0f) return;
    const std::vector<Vector2> normals = Polyline::JoinNormals(world, loop);
    std::vector<DrawVertex> vertices;
    vertices.reserve(world.size() * 2 + 2);
    const float half = width * 0.5f;
    for (size_t i = 0; i <= world.size(); ++i) {
        if (i == world.size() && !loop) break;
        const size_t k = i % world.size();
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(world[k] + normals[k] * half), color, {}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(world[k] - normals[k] * half), color, {}));
    }
    std::vector<int> indices;
    const int segments = static_cast<int>(vertices.size() / 2) - 1;
    for (int s = 0; s < segments; ++s) {
        const int a = 2 * s;
        // Even vertices lie on one side and odd ones on the other, so segment 0 becomes triangles
        // 0, 1, 2 and 1, 3, 2.
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    list.AddTriangles(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

void LineRenderer::ReadProperties(PropertyReader& reader)
{
    Renderer::ReadProperties(reader);
    reader.Read("points", points);
    reader.Read("width", width);
    reader.Read("color", color);
    reader.Read("loop", loop);
    reader.Read("useWorldSpace", useWorldSpace);
}

} // namespace dh
