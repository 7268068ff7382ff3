/*
 * Turns authored surface points into drivable, drawn ground. ReadProperties cleans the points so
 * that x strictly increases, and both HeightAt and the collider built in Awake rely on that order.
 * The collider and the renderer receive the same points, so the drawn surface matches the one
 * driven on.
 */
#include "run/Terrain.h"

#include <algorithm>
#include <string>

#include "core/Layers.h"
#include "platform/physics/ChainCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

namespace {

// Keeps the points that advance at least minPointSpacing to the right; returns how many
// were dropped.
size_t KeepAdvancingPoints(std::vector<Vector2>& points)
{
    std::vector<Vector2> kept;
    kept.reserve(points.size());
    for (const Vector2& p : points) {
        // The distance is measured from the last kept point, not the previous input. With x at 0,
        // 0.005 and 0.012, the second is dropped and the third stays. Points that step back to the
        // left are dropped as well.
        if (kept.empty() || p.x - kept.back().x >= Terrain::minPointSpacing) kept.push_back(p);
    }
    const size_t dropped = points.size() - kept.size();
    points = std::move(kept);
    return dropped;
}

} // namespace

void Terrain::ReadProperties(PropertyReader& reader)
{
    reader.Read("points", points);
    if (size_t dropped = KeepAdvancingPoints(points)) {
        reader.Error("dropped " + std::to_string(dropped) + " terrain points that do not advance 1 cm to the right");
    }
    // A single point makes no segment, so it is cleared too; HeightAt then returns 0 and Awake
    // builds nothing.
    if (points.size() == 1) {
        reader.Error("terrain needs at least two points");
        points.clear();
    }
    reader.Read("fillColor", fillColor);
    reader.Read("deepColor", deepColor);
    AuthoredValues::ReadNamed(reader, "edge", {"Grass", "Snow", "None"}, edge);
    reader.Read("edgeColor", edgeColor);
    AuthoredValues::ReadNonNegative(reader, "edgeHeight", edgeHeight);
    AuthoredValues::ReadPositive(reader, "depth", depth);
}

float Terrain::HeightAt(float localX) const
{
    if (points.empty()) return 0.0f;
    if (localX <= points.front().x) return points.front().y;
    if (localX >= points.back().x) return points.back().y;
    // Finds the first point to the right of localX. The two end checks above guarantee that it
    // exists and has a point before it.
    auto next = std::upper_bound(points.begin(), points.end(), localX,
                                 [](float x, const Vector2& p) { return x < p.x; });
    const Vector2& b = *next;
    const Vector2& a = *(next - 1);
    // Linear interpolation: between (0, 0) and (4, 2), a localX of 1 gives 0.5. The minimum
    // spacing keeps the divisor above zero.
    return a.y + (b.y - a.y) * (localX - a.x) / (b.x - a.x);
}

void Terrain::Awake()
{
    if (points.size() < 2) return;
    gameObject().layer = Layers::ROAD;
    gameObject().AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
    gameObject().AddComponent<ChainCollider2D>().SetPoints(points);

    // Indexed by the edge value, so this table, the Edge enum and the names in ReadProperties must
    // keep the same order.
    static constexpr TerrainRenderer::Edge edges[] = {TerrainRenderer::Edge::Grass, TerrainRenderer::Edge::Snow,
                                                      TerrainRenderer::Edge::None};
    TerrainRenderer& renderer = gameObject().AddComponent<TerrainRenderer>();
    renderer.points = points;
    renderer.groundColor = fillColor;
    renderer.groundDeepColor = deepColor;
    renderer.edge = edges[edge];
    renderer.edgeColor = edgeColor;
    renderer.edgeHeight = edgeHeight;
    renderer.depth = depth;
}

DH_REGISTER_COMPONENT(Terrain);

} // namespace dh
