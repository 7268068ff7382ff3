#include "platform/render/TerrainRenderer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/render/Affine2.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/Polyline.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

DH_REGISTER_COMPONENT(TerrainRenderer);

namespace {

constexpr float EdgeAboveShare = 1.0f / 3.0f;
constexpr float ShadeDepth = 2.5f;
constexpr float MinPiece = 0.002f;

// Where the edge strip is cut: its corners in pixels and the repeat position (0..1) of the
// piece arriving at it and of the one leaving it (1 and 0 at a repeat boundary).
struct EdgeCut {
    Vector2 top, bottom;
    float arriveU, leaveU;
};

// Pieces go from each cut's leaving repeat position to the next cut's arriving one.
void AddEdgeStrip(DrawList& list, const Sprite& sprite, Color color, const std::vector<EdgeCut>& cuts)
{
    if (cuts.size() < 2) return;
    const float w = static_cast<float>(sprite.image->width()), h = static_cast<float>(sprite.image->height());
    // Half a texel in from the region's sides: a repeat boundary must not sample the padding.
    const float u0 = (sprite.pixelRect.x + 0.5f) / w, uSpan = (sprite.pixelRect.width - 1.0f) / w;
    const float vTop = (sprite.pixelRect.y + 0.5f) / h, vBottom = (sprite.pixelRect.yMax() - 0.5f) / h;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const EdgeCut& from = cuts[k];
        const EdgeCut& to = cuts[k + 1];
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(DrawList::MakeVertex(from.top, color, {u0 + from.leaveU * uSpan, vTop}));
        vertices.push_back(DrawList::MakeVertex(to.top, color, {u0 + to.arriveU * uSpan, vTop}));
        vertices.push_back(DrawList::MakeVertex(to.bottom, color, {u0 + to.arriveU * uSpan, vBottom}));
        vertices.push_back(DrawList::MakeVertex(from.bottom, color, {u0 + from.leaveU * uSpan, vBottom}));
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    list.AddTriangles(sprite.image, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

bool SegmentInView(Vector2 a, Vector2 b, const Rect& view, float margin)
{
    return std::max(a.x, b.x) >= view.x - margin && std::min(a.x, b.x) <= view.xMax() + margin;
}

} // namespace

std::vector<Vector2> TerrainRenderer::WorldPoints() const
{
    const Affine2 toWorld = Affine2::Of(transform());
    std::vector<Vector2> world;
    world.reserve(points.size());
    for (Vector2 p : points) world.push_back(toWorld(p));
    // The edge's normals must point up, away from the ground: walk left to right.
    if (world.size() > 1 && world.front().x > world.back().x) std::reverse(world.begin(), world.end());
    return world;
}

const Sprite* TerrainRenderer::EdgeSprite() const
{
    switch (edge) {
    case Edge::Grass: return &SpriteAtlas::Get("terrain/grass_edge");
    case Edge::Snow: return &SpriteAtlas::Get("terrain/snow_edge");
    case Edge::None: break;
    }
    return nullptr;
}

Rect TerrainRenderer::bounds() const
{
    // Asked every frame by the visibility check: walk the points in place, allocate nothing.
    const Affine2 toWorld = Affine2::Of(transform());
    Vector2 low{0.0f, 0.0f}, high{0.0f, 0.0f};
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 p = toWorld(points[i]);
        low = i == 0 ? p : Vector2{std::min(low.x, p.x), std::min(low.y, p.y)};
        high = i == 0 ? p : Vector2{std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Rect box = Rect::FromMinMax(low, high);
    const float above = edge == Edge::None ? 0.0f : edgeHeight * EdgeAboveShare;
    return Rect::FromMinMax({box.x, box.y - depth}, {box.xMax(), box.yMax() + above});
}

void TerrainRenderer::Draw(DrawList& list) const
{
    const std::vector<Vector2> world = WorldPoints();
    if (world.size() < 2) return;
    const float bottom = Polyline::Bounds(world).y - depth;
    DrawFill(list, world, bottom);
    if (const Sprite* sprite = EdgeSprite()) DrawEdge(list, world, *sprite);
}

// Two bands: the shade deepens over the first metres under the surface, following its
// shape, then runs on to the bottom, so hills read as solid rather than as flat cut-outs.
void TerrainRenderer::DrawFill(DrawList& list, const std::vector<Vector2>& world, float bottom) const
{
    const Color middle = Color::Lerp(groundColor, groundDeepColor, 0.6f);
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    for (size_t i = 0; i + 1 < world.size(); ++i) {
        const Vector2 a = world[i], b = world[i + 1];
        if (!SegmentInView(a, b, list.View(), 0.0f)) continue;
        const float aMid = std::max(a.y - ShadeDepth, bottom), bMid = std::max(b.y - ShadeDepth, bottom);
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(a), groundColor, {}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(b), groundColor, {}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel({b.x, bMid}), middle, {}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel({a.x, aMid}), middle, {}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel({b.x, bottom}), groundDeepColor, {}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel({a.x, bottom}), groundDeepColor, {}));
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3,
                                       base + 3, base + 2, base + 4, base + 3, base + 4, base + 5});
    }
    list.AddTriangles(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

// The edge texture repeats every tile length along the line. Atlas regions cannot wrap, so
// the strip is cut wherever a repeat starts; neighbouring pieces share their cut's corners
// exactly, or rasterisers leave hairline cracks between them.
void TerrainRenderer::DrawEdge(DrawList& list, const std::vector<Vector2>& world, const Sprite& sprite) const
{
    const std::vector<Vector2> normals = Polyline::JoinNormals(world);
    const float tile = std::max(sprite.worldSize().x * (edgeHeight / std::max(sprite.worldSize().y, 1e-4f)), 0.05f);
    const float above = edgeHeight * EdgeAboveShare, below = edgeHeight - above;
    const float nearBoundary = MinPiece / tile;
    std::vector<EdgeCut> cuts;
    auto cutAt = [&](Vector2 p, Vector2 n, float phase) {
        // A phase within a sliver of a repeat boundary is that boundary.
        const bool boundary = phase < nearBoundary || phase > 1.0f - nearBoundary;
        cuts.push_back({list.WorldToPixel(p + n * above), list.WorldToPixel(p - n * below), boundary ? 1.0f : phase,
                        boundary ? 0.0f : phase});
    };
    auto flush = [&] {
        AddEdgeStrip(list, sprite, edgeColor, cuts);
        cuts.clear();
    };

    float travelled = 0.0f;
    for (size_t i = 0; i + 1 < world.size(); ++i) {
        const Vector2 a = world[i], b = world[i + 1];
        const float length = Vector2::Distance(a, b);
        if (length <= 0.0f) continue;
        if (!SegmentInView(a, b, list.View(), edgeHeight)) {
            flush();
            travelled += length;
            continue;
        }
        if (cuts.empty()) cutAt(a, normals[i], std::fmod(travelled, tile) / tile);
        for (float next = tile * (std::floor(travelled / tile) + 1.0f); next < travelled + length; next += tile) {
            const float f = (next - travelled) / length;
            if (f * length < MinPiece || (1.0f - f) * length < MinPiece) continue;  // the ends handle it
            cutAt(Vector2::Lerp(a, b, f), Vector2::Lerp(normals[i], normals[i + 1], f), 0.0f);
        }
        travelled += length;
        cutAt(b, normals[i + 1], std::fmod(travelled, tile) / tile);
    }
    flush();
}

const Image* TerrainRenderer::BatchImage() const
{
    const Sprite* sprite = EdgeSprite();
    return sprite ? sprite->image : nullptr;
}

void TerrainRenderer::ReadProperties(PropertyReader& reader)
{
    Renderer::ReadProperties(reader);
    reader.Read("points", points);
    reader.Read("groundColor", groundColor);
    reader.Read("groundDeepColor", groundDeepColor);
    reader.Read("depth", depth);
    reader.Read("edgeColor", edgeColor);
    reader.Read("edgeHeight", edgeHeight);
    if (const auto* raw = reader.Raw("edge")) {
        const std::string name = raw->is_string() ? raw->get<std::string>() : "";
        if (name == "grass") {
            edge = Edge::Grass;
        } else if (name == "snow") {
            edge = Edge::Snow;
        } else if (name == "none") {
            edge = Edge::None;
        } else {
            reader.Error("edge must be \"grass\", \"snow\" or \"none\"");
        }
    }
}

} // namespace dh
