/*
 * Runs a pool as a row of spring columns. Ripple turns a world point into a column index and adds
 * velocity there, FixedUpdate lets the motion spread, and Draw and bounds read the resulting
 * heights. The columns are built in Awake, or earlier if columns() is called first, and take their
 * count, spacing and wave constants from the properties at that moment; later edits to those
 * properties do not reach columns already built.
 */
#include "platform/water/Water2D.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Affine2.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(Water2D);

namespace {

// Enough for a long pool at 10 cm; more only costs time.
constexpr int kMaxColumns = 1024;
// Neighbours nudged by less than this are left alone.
constexpr float kSmoothingCutoff = 0.02f;

} // namespace

void Water2D::Awake() { Build(); }

void Water2D::Build()
{
    width = std::max(width, 0.1f);
    depth = std::max(depth, 0.0f);
    // Columns stand at both ends, hence one more than the gaps: width 10 at 0.1 gives 100 gaps and
    // 101 columns. Two is the least that leaves a gap to divide by below.
    int count = std::clamp(static_cast<int>(std::lround(width / std::max(columnSpacing, 0.01f))) + 1, 2, kMaxColumns);
    // The spacing is recomputed from the rounded count so that the last column lands exactly on
    // the right end: width 1 at 0.3 gives 4 columns, 0.333 apart. When the count is capped, the
    // gaps widen instead of the pool falling short.
    surface = std::make_unique<WaterColumns>(count, width / static_cast<float>(count - 1));
    surface->waveSpeed = waveSpeed;
    surface->tension = tension;
    surface->damping = damping;
}

WaterColumns& Water2D::columns()
{
    // Lets another component reach the water before Awake has run.
    if (!surface) Build();
    return *surface;
}

void Water2D::FixedUpdate() { columns().Step(Time::fixedDeltaTime); }

void Water2D::Ripple(Vector2 position, float disturbanceFactor, bool pullDown, bool playSound, bool playParticles,
                     bool smooth, float smoothingFactor)
{
    WaterColumns& water = columns();
    Vector2 local = transform().InverseTransformPoint(position);
    // Local x = 0 is the middle of the pool, so half the width is added to measure from the left
    // end.
    float fromLeft = local.x + width * 0.5f;
    if (fromLeft < 0.0f || fromLeft > width) return;
    int centre = static_cast<int>(std::lround(fromLeft / water.Spacing()));
    float push = disturbanceFactor * rippleStrength * (pullDown ? -1.0f : 1.0f);
    water.Push(centre, push);
    // Staying below 1 makes every share smaller than the last, so the loop fades out; a factor of
    // 0 leaves only the centre column pushed.
    float falloff = Mathf::Clamp(smoothingFactor, 0.0f, 0.95f);
    float share = falloff;
    // With a push of 8 and a factor of 0.5 the neighbours get 4, 2, 1 and so on down to 0.031,
    // eight on each side, before the cutoff ends it. Near a wall one side runs out of range, which
    // Push ignores.
    for (int step = 1; smooth && std::fabs(push * share) > kSmoothingCutoff && step < water.Count(); ++step) {
        water.Push(centre - step, push * share);
        water.Push(centre + step, push * share);
        share *= falloff;
    }
    Splash(position, disturbanceFactor, playSound, playParticles);
}

void Water2D::Splash(Vector2 position, float disturbanceFactor, bool playSound, bool playParticles) const
{
    if (playParticles && splashParticles) {
        splashParticles->transform().SetPosition(position);
        // Even a faint ripple emits one particle. With 12 per unit, a factor of 0.5 emits 6 and
        // 0.01 rounds to 0, then is raised to 1.
        splashParticles->Emit(std::max(1, static_cast<int>(std::lround(splashParticleCount * std::fabs(disturbanceFactor)))));
    }
    if (playSound && splashSound && splashSound->clip()) {
        splashSound->PlayOneShot(splashSound->clip(), Mathf::Clamp01(std::fabs(disturbanceFactor)));
    }
}

// Reads the spacing from the built columns, so surface must exist; Draw checks that before
// calling.
Vector2 Water2D::LocalPoint(int column, float y) const
{
    return {-width * 0.5f + static_cast<float>(column) * surface->Spacing(), y};
}

Rect Water2D::bounds() const
{
    const Affine2 toWorld = Affine2::Of(transform());
    // Starts at the edge's thickness and only grows with the crests, so troughs never shrink the
    // box.
    float top = edgeThickness;
    if (surface) {
        for (int i = 0; i < surface->Count(); ++i) top = std::max(top, surface->Height(i));
    }
    // All four corners are transformed because a rotated pool can have its extremes at any of
    // them.
    Vector2 corners[4] = {toWorld({-width * 0.5f, -depth}), toWorld({width * 0.5f, -depth}),
                          toWorld({width * 0.5f, top}), toWorld({-width * 0.5f, top})};
    Vector2 lo = corners[0], hi = corners[0];
    for (Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

void Water2D::Draw(DrawList& list) const
{
    if (!surface) return;
    const Affine2 toWorld = Affine2::Of(transform());
    const int n = surface->Count();
    vertices.clear();
    indices.clear();
    // Per column: surface, edge's lower rim, bottom; the edge over the body between columns.
    for (int i = 0; i < n; ++i) {
        float h = surface->Height(i);
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(toWorld(LocalPoint(i, h))), edgeColor, {}));
        // The rim is stored twice at the same place, once in each colour, so the edge and the body
        // meet in a hard line instead of blending.
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(toWorld(LocalPoint(i, h - edgeThickness))), edgeColor, {}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(toWorld(LocalPoint(i, h - edgeThickness))), fillColor, {}));
        vertices.push_back(DrawList::MakeVertex(list.WorldToPixel(toWorld(LocalPoint(i, -depth))), fillColor, {}));
    }
    for (int i = 0; i + 1 < n; ++i) {
        // Four vertices per column. Band 0 is the edge and band 2 the body: between columns 0 and
        // 1 the edge uses triangles 0, 4, 5 and 0, 5, 1, and the body 2, 6, 7 and 2, 7, 3.
        int a = i * 4, b = (i + 1) * 4;
        for (int band : {0, 2}) {
            indices.insert(indices.end(), {a + band, b + band, b + band + 1, a + band, b + band + 1, a + band + 1});
        }
    }
    list.AddTriangles(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

void Water2D::ReadProperties(PropertyReader& reader)
{
    Renderer::ReadProperties(reader);
    reader.Read("width", width);
    reader.Read("depth", depth);
    reader.Read("columnSpacing", columnSpacing);
    reader.Read("waveSpeed", waveSpeed);
    reader.Read("tension", tension);
    reader.Read("damping", damping);
    reader.Read("rippleStrength", rippleStrength);
    reader.Read("fillColor", fillColor);
    reader.Read("edgeColor", edgeColor);
    reader.Read("edgeThickness", edgeThickness);
    reader.Ref("splashParticles", splashParticles);
    reader.Ref("splashSound", splashSound);
    reader.Read("splashParticleCount", splashParticleCount);
}

} // namespace dh
