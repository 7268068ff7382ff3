#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

namespace dh {

struct Sprite;

// An emitter of sprite particles in world space: wheel dust, flames, smoke, explosions,
// coin bursts, sparkles, snow, jets, splashes. Ranges are (min, max) pairs.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int maxParticles = 500;

    Vector2 startLifetime{1.0f, 1.0f};
    Vector2 startSpeed{2.0f, 2.0f};
    Vector2 startSize{0.3f, 0.3f};
    Vector2 startRotation{0.0f, 0.0f};     // degrees
    Vector2 angularVelocity{0.0f, 0.0f};   // degrees per second
    Gradient startColor;                    // each particle picks a random point of it
    Gradient colorOverLifetime;             // multiplies the start colour
    Vector2 sizeOverLifetime{1.0f, 1.0f};  // size factor at birth and at death
    float gravityModifier = 0.0f;           // times 9.81 m/s² downwards
    float drag = 0.0f;                      // share of speed lost per second

    float rateOverTime = 10.0f;  // particles per second; may change while playing
    std::vector<Burst> bursts;

    // Emission shape: a circle of this radius, aimed along the object's right vector turned
    // by direction, spread over the given angle (degrees).
    float shapeRadius = 0.0f;
    float direction = 90.0f;
    float spread = 30.0f;

    std::string spriteName = "fx/soft_dot";
    uint32_t randomSeed = 0;  // 0: a fixed seed per emitter, by order of first emission

    void Play();
    // Stops emitting; live particles finish unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing; }
    bool isEmitting() const { return playing && !stopping; }
    int particleCount() const { return static_cast<int>(particles.size()); }

    // Advances the simulation (LateUpdate calls it with the frame's time).
    void Simulate(float deltaTime);

    void Start() override;
    void LateUpdate() override;
    Rect bounds() const override;
    void Draw(DrawList& list) const override;
    const Image* BatchImage() const override;
    void ReadProperties(PropertyReader& reader) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color color;
    };
    void EnsureSeeded();
    float Random(Vector2 range);
    void Spawn();
    void EmitOverTime(float from, float to);
    const Sprite& sprite() const;

    std::vector<Particle> particles;
    std::mt19937 random;
    float elapsed = 0.0f;
    float emissionDebt = 0.0f;
    bool playing = false;
    bool stopping = false;
    bool seeded = false;
    mutable const Sprite* cachedSprite = nullptr;
    mutable uint32_t cachedGeneration = 0;
};

} // namespace dh
