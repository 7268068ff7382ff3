/*
 * Simulates sprite particles and draws them as turned quads. LateUpdate hands the frame's time to
 * Simulate, which moves and expires the live particles and then lets EmitOverTime turn bursts and
 * the steady rate into Spawn calls. The clock (elapsed), the fraction of a particle still owed
 * (emissionDebt) and the flags playing and stopping carry over between frames. While stopping is
 * set, playing stays true until the last particle is gone.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/math/Mathf.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float Gravity = 9.81f;

uint32_t NextDefaultSeed()
{
    static uint32_t next = 1;
    // The multiplier is odd, so the wrapping product differs for each counter value until the
    // counter itself wraps.
    return next++ * 2654435761u;
}

} // namespace

// At Start rather than Awake, so fields set right after AddComponent still count.
void ParticleSystem::Start()
{
    if (playOnAwake && !playing) Play();
}

void ParticleSystem::EnsureSeeded()
{
    // Seeding waits for the first spawn, so randomSeed may be set until then; later changes have
    // no effect on this emitter.
    if (seeded) return;
    seeded = true;
    random.seed(randomSeed != 0 ? randomSeed : NextDefaultSeed());
}

void ParticleSystem::Play()
{
    // A system that is already emitting keeps its clock; one that is idle or stopping starts from
    // zero.
    if (!playing || stopping) {
        elapsed = 0.0f;
        emissionDebt = 0.0f;
    }
    playing = true;
    stopping = false;
    // Starting below zero lets bursts at time 0 fall inside the half-open span; the steady rate
    // adds nothing here.
    EmitOverTime(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool clear)
{
    stopping = true;
    if (clear) Clear();
    if (particles.empty()) playing = false;
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i) Spawn();
}

float ParticleSystem::Random(Vector2 range)
{
    // Equal ends draw no random number, so widening a constant range shifts every later draw of
    // the same seed.
    if (range.x == range.y) return range.x;
    return std::uniform_real_distribution<float>(std::min(range.x, range.y), std::max(range.x, range.y))(random);
}

void ParticleSystem::Spawn()
{
    // A full system drops the spawn before any random draw, and a limit of zero or less admits
    // nothing.
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    EnsureSeeded();
    const Transform& t = transform();
    // With no rotation, direction 90 and spread 30 give angles from 75 to 105 degrees.
    const float angle = (t.rotation() + direction + Random({-spread * 0.5f, spread * 0.5f})) * Mathf::Deg2Rad;
    // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives half the
    // radius, which encloses a quarter of the area.
    const float radius = shapeRadius * std::sqrt(Random({0.0f, 1.0f}));
    const float around = Random({0.0f, 2.0f * Mathf::PI});
    const float speed = Random(startSpeed);
    Particle p;
    p.position = Vector2(t.position()) + Vector2{std::cos(around), std::sin(around)} * radius;
    p.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
    p.age = 0.0f;
    // The floor keeps Draw from dividing by a zero lifetime.
    p.lifetime = std::max(Random(startLifetime), 1e-3f);
    p.size = Random(startSize);
    p.rotation = Random(startRotation);
    p.spin = Random(angularVelocity);
    p.color = startColor.Evaluate(Random({0.0f, 1.0f}));
    particles.push_back(p);
}

// Bursts whose time falls in (from, to] and the steady rate over the span.
void ParticleSystem::EmitOverTime(float from, float to)
{
    for (const Burst& burst : bursts) {
        if (burst.time > from && burst.time <= to) Emit(burst.count);
    }
    if (from < 0.0f) return;
    // At rate 10 and 0.016 s frames the debt grows by 0.16 a frame; the seventh reaches 1.12,
    // emits one particle and carries 0.12 on.
    emissionDebt += std::max(rateOverTime, 0.0f) * (to - from);
    // No more is ever due than the system holds: an absurd rate must not overflow the count.
    emissionDebt = std::min(emissionDebt, static_cast<float>(std::max(maxParticles, 0)) + 1.0f);
    // The epsilon keeps summed frame times from losing a particle to rounding.
    const int whole = static_cast<int>(emissionDebt + 1e-3f);
    // The debt may end slightly below zero when the epsilon rounded it up; the next span pays that
    // back.
    emissionDebt -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::Simulate(float dt)
{
    if (dt <= 0.0f) return;
    const float fall = gravityModifier * Gravity * dt;
    // Drag 0.5 over 0.1 s keeps 0.95 of the velocity. The clamp at zero stops a long step from
    // reversing it.
    const float keep = drag > 0.0f ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= fall;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Expired particles go before emission, so their places under maxParticles are free for this
    // step's new ones.
    particles.erase(std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    // Particles from a bare Emit call still move and age without Play; only timed emission needs
    // playing.
    if (!playing) return;
    if (!stopping) {
        float from = elapsed;
        float to = elapsed + dt;
        // With duration 5, elapsed 4.9 and dt 0.3, this emits over (4.9, 5], fires the bursts at
        // time 0, then emits over (0, 0.2]. A duration of zero must not enter, as the inner loop
        // would never end.
        if (loop && duration > 0.0f) {
            // Each pass of the loop fires its bursts again.
            while (to >= duration) {
                EmitOverTime(from, duration);
                from = 0.0f;
                to -= duration;
                EmitOverTime(-1.0f, 0.0f);
            }
            EmitOverTime(from, to);
            elapsed = to;
        } else {
            // The last span is cut at duration, so a single pass emits nothing for time beyond it.
            EmitOverTime(from, std::min(to, duration));
            elapsed = to;
            if (elapsed >= duration) stopping = true;
        }
    }
    if (stopping && particles.empty()) playing = false;
}

void ParticleSystem::LateUpdate() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

const Sprite& ParticleSystem::sprite() const
{
    // The pointer is held only as long as the atlas generation stays the same, then fetched again
    // by name.
    if (!cachedSprite || cachedGeneration != SpriteAtlas::Generation()) {
        cachedSprite = &SpriteAtlas::Get(spriteName);
        cachedGeneration = SpriteAtlas::Generation();
    }
    return *cachedSprite;
}

Rect ParticleSystem::bounds() const
{
    const Vector2 origin = transform().position();
    // Starting at the emitter gives an empty system a box too, a point at its position.
    Vector2 lo = origin, hi = origin;
    const Rect art = sprite().pixelRect;
    const float aspect = art.height > 0.0f ? art.width / art.height : 1.0f;
    // Half the diagonal covers the quad at any turn.
    const float reach = 0.5f * std::sqrt(aspect * aspect + 1.0f) * std::max(sizeOverLifetime.x, sizeOverLifetime.y);
    for (const Particle& p : particles) {
        // Age stays below lifetime after Simulate, so the size factor lies between its two ends
        // and the larger one covers it.
        const float half = p.size * reach;
        lo = {std::min(lo.x, p.position.x - half), std::min(lo.y, p.position.y - half)};
        hi = {std::max(hi.x, p.position.x + half), std::max(hi.y, p.position.y + half)};
    }
    return Rect::FromMinMax(lo, hi);
}

void ParticleSystem::Draw(DrawList& list) const
{
    const Sprite& art = sprite();
    const float aspect = art.pixelRect.height > 0.0f ? art.pixelRect.width / art.pixelRect.height : 1.0f;
    for (const Particle& p : particles) {
        const float life = p.age / p.lifetime;
        const float size = p.size * Mathf::LerpUnclamped(sizeOverLifetime.x, sizeOverLifetime.y, life);
        const Color tint = colorOverLifetime.Evaluate(life);
        const Color color{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        if (size <= 0.0f || color.a <= 0.0f) continue;
        const float r = p.rotation * Mathf::Deg2Rad;
        // Size is the quad's height and the width follows the art: size 0.3 with art twice as wide
        // as high is 0.6 wide.
        const Vector2 right = Vector2{std::cos(r), std::sin(r)} * (size * aspect * 0.5f);
        const Vector2 up = Vector2{-std::sin(r), std::cos(r)} * (size * 0.5f);
        const Vector2 corners[4] = {p.position - right - up, p.position + right - up, p.position + right + up,
                                    p.position - right + up};
        list.AddSprite(art, corners, color);
    }
}

const Image* ParticleSystem::BatchImage() const { return sprite().image; }

void ParticleSystem::ReadProperties(PropertyReader& reader)
{
    Renderer::ReadProperties(reader);
    reader.Read("duration", duration);
    reader.Read("loop", loop);
    reader.Read("playOnAwake", playOnAwake);
    reader.Read("useUnscaledTime", useUnscaledTime);
    reader.Read("maxParticles", maxParticles);
    reader.Read("startLifetime", startLifetime);
    reader.Read("startSpeed", startSpeed);
    reader.Read("startSize", startSize);
    reader.Read("startRotation", startRotation);
    reader.Read("angularVelocity", angularVelocity);
    startColor.Read(reader, "startColor");
    colorOverLifetime.Read(reader, "colorOverLifetime");
    reader.Read("sizeOverLifetime", sizeOverLifetime);
    reader.Read("gravityModifier", gravityModifier);
    reader.Read("drag", drag);
    reader.Read("rateOverTime", rateOverTime);
    reader.Read("shapeRadius", shapeRadius);
    reader.Read("direction", direction);
    reader.Read("spread", spread);
    reader.Read("sprite", spriteName);
    int seed = static_cast<int>(randomSeed);
    reader.Read("randomSeed", seed);
    randomSeed = static_cast<uint32_t>(seed);
    if (const auto* raw = reader.Raw("bursts")) {
        // A bursts property replaces the list instead of adding to it.
        bursts.clear();
        for (const auto& entry : raw->is_array() ? *raw : nlohmann::json::array()) {
            // [0.5, 20] means 20 particles at 0.5 s. An entry of another shape, or with a
            // fractional count, is reported and skipped while the rest still load.
            if (entry.is_array() && entry.size() == 2 && entry[0].is_number() && entry[1].is_number_integer()) {
                bursts.push_back({entry[0].get<float>(), entry[1].get<int>()});
            } else {
                reader.Error("bursts must be [[time, count], ...]");
            }
        }
    }
}

} // namespace dh
