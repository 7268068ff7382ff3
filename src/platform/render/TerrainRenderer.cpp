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
    const Rect box = Polyline::Bounds(WorldPoints());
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
// the strip is cut wherever a repeat starts.
void TerrainRenderer::DrawEdge(DrawList& list, const std::vector<Vector2>& world, const Sprite& sprite) const
{
    const std::vector<Vector2> normals = Polyline::JoinNormals(world);
    const float tile = std::max(sprite.worldSize().x * (edgeHeight / std::max(sprite.worldSize().y, 1e-4f)), 0.05f);
    const float above = edgeHeight * EdgeAboveShare, below = edgeHeight - above;
    const float w = static_cast<float>(sprite.image->width()), h = static_cast<float>(sprite.image->height());
    const float u0 = sprite.pixelRect.x / w, uSpan = sprite.pixelRect.width / w;
    const float vTop = sprite.pixelRect.y / h, vBottom = sprite.pixelRect.yMax() / h;

    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    auto addPiece = [&](Vector2 p0, Vector2 n0, float t0, Vector2 p1, Vector2 n1, float t1) {
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(p0 + n0 * above), edgeColor, {u0 + t0 * uSpan, vTop}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(p1 + n1 * above), edgeColor, {u0 + t1 * uSpan, vTop}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(p1 - n1 * below), edgeColor, {u0 + t1 * uSpan, vBottom}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(p0 - n0 * below), edgeColor, {u0 + t0 * uSpan, vBottom}));
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };

    float travelled = 0.0f;
    for (size_t i = 0; i + 1 < world.size(); ++i) {
        const Vector2 a = world[i], b = world[i + 1];
        const float length = Vector2::Distance(a, b);
        if (length <= 0.0f) continue;
        if (SegmentInView(a, b, list.View(), edgeHeight)) {
            float s = 0.0f;
            while (s < length) {
                const float inTile = std::fmod(travelled + s, tile);
                const float step = std::min(tile - inTile, length - s);
                const float f0 = s / length, f1 = (s + step) / length;
                addPiece(Vector2::Lerp(a, b, f0), Vector2::Lerp(normals[i], normals[i + 1], f0), inTile / tile,
                         Vector2::Lerp(a, b, f1), Vector2::Lerp(normals[i], normals[i + 1], f1), (inTile + step) / tile);
                s += step;
            }
        }
        travelled += length;
    }
    list.AddTriangles(sprite.image, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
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
