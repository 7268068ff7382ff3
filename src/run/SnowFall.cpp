/*
 * Sets up a particle emitter on waking and moves it with the main camera in each LateUpdate.
 * Speed, lifetime and particle limit all derive from the fall speed, the height and the rate.
 */
#include "run/SnowFall.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "run/AuthoredValues.h"

namespace dh {

namespace {

constexpr float fallSpeed = 1.6f;   // m/s, a gentle snowfall

} // namespace

void SnowFall::ReadProperties(PropertyReader& reader)
{
    AuthoredValues::ReadPositive(reader, "width", width);
    AuthoredValues::ReadNonNegative(reader, "rate", rate);
    AuthoredValues::ReadPositive(reader, "height", height);
}

void SnowFall::Awake()
{
    flakes = &gameObject().AddComponent<ParticleSystem>();
    // The radius is half the width, so 40 metres reach 20 to either side of the emitter.
    flakes->shapeRadius = width / 2.0f;
    flakes->direction = 270.0f;
    flakes->spread = 25.0f;
    flakes->startSpeed = {fallSpeed * 0.7f, fallSpeed * 1.3f};
    // Long enough to fall through the whole view below.
    const float lifetime = 2.0f * height / fallSpeed;
    flakes->startLifetime = {lifetime * 0.8f, lifetime};
    flakes->startSize = {0.08f, 0.2f};
    flakes->angularVelocity = {-90.0f, 90.0f};
    flakes->rateOverTime = rate;
    // Leaves a fifth more room than the rate can fill: 30 flakes a second living up to 12.5 s make
    // 375, and the limit is 450. A rate of 0 still gives a limit of 1.
    flakes->maxParticles = std::max(1, static_cast<int>(rate * lifetime * 1.2f));
    flakes->sortingLayer = Renderer::Foreground;
}

void SnowFall::LateUpdate()
{
    const Camera* camera = Camera::main();
    // Without a main camera the emitter stays where it is.
    if (!camera) return;
    const Vector3 view = camera->transform().position();
    transform().SetPosition({view.x, view.y + height, 0.0f});
}

DH_REGISTER_COMPONENT(SnowFall);

} // namespace dh
