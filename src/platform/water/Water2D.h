#pragma once
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/water/WaterColumns.h"

namespace dh {

class AudioSource;
class ParticleSystem;

// A pool's moving surface: spring columns across its width, drawn as a translucent body
// under a lighter edge. The surface runs at y = 0 of the object from x = -width/2 to
// width/2 and the body reaches down to -depth. Switching the object off stops it.
class Water2D : public Renderer {
public:
    float width = 10.0f;
    float depth = 3.0f;
    float columnSpacing = 0.1f;
    float waveSpeed = 3.0f;
    float tension = 12.0f;
    float damping = 2.5f;
    float rippleStrength = 8.0f;   // m/s a disturbance factor of 1 gives the surface
    Color fillColor = Color::FromHex(0x2B8ED6, 0.55f);
    Color edgeColor = Color::FromHex(0xBFEAFF, 0.9f);
    float edgeThickness = 0.08f;

    // What a ripple uses when it asks for a splash: the emitter moves to the ripple and bursts
    // splashParticleCount particles per unit of disturbance; the source plays its clip once.
    ParticleSystem* splashParticles = nullptr;
    AudioSource* splashSound = nullptr;
    int splashParticleCount = 12;

    // Disturbs the surface at a world point: the column under it, and with smoothing its
    // neighbours too, each farther one by smoothingFactor less. pullDown pushes the water
    // down instead of up. A point beyond the pool's ends does nothing.
    void Ripple(Vector2 position, float disturbanceFactor, bool pullDown, bool playSound, bool playParticles,
                bool smooth, float smoothingFactor);

    WaterColumns& columns();

    Rect bounds() const override;
    void Draw(DrawList& list) const override;
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void FixedUpdate() override;

private:
    void Build();
    void Splash(Vector2 position, float disturbanceFactor, bool playSound, bool playParticles) const;
    Vector2 LocalPoint(int column, float y) const;

    std::unique_ptr<WaterColumns> surface;
    mutable std::vector<DrawVertex> vertices;
    mutable std::vector<int> indices;
};

} // namespace dh
