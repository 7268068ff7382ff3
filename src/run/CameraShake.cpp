/*
 * Shakes a transform with Perlin noise around a rest pose and puts that pose back at the end.
 * ShakeCamera runs the rotation shake on the main camera with this component's settings, while the
 * two static routines take everything as arguments and can be run by other owners. Strength fades
 * the effect over the shake's progress.
 */
#include "run/CameraShake.h"

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PropertyReader.h"
#include "platform/time/Time.h"

namespace dh {

DH_REGISTER_COMPONENT(CameraShake);

CameraShake* CameraShake::instance = nullptr;

// Keys give full strength at the start, 0.33 at 90% of the time and zero at the end.
AnimationCurve CameraShake::DefaultDamper()
{
    return AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}, {0.9f, 0.33f, -2.0f, -2.0f}, {1.0f, 0.0f, -5.65f, -5.65f}});
}

void CameraShake::ReadProperties(PropertyReader& reader)
{
    reader.Read("duration", duration);
    reader.Read("speed", speed);
    reader.Read("magnitude", magnitude);
    reader.Ref("mainCamera", mainCamera);
    bool useDamper = true;
    reader.Read("useDamper", useDamper);
    // With no damper, Strength returns the full magnitude until the shake stops.
    if (!useDamper) damper.reset();
}

void CameraShake::Awake()
{
    if (!instance) instance = this;
    if (!mainCamera) mainCamera = Camera::main();
}

void CameraShake::Start()
{
    if (!mainCamera) return;
    originalPos = mainCamera->transform().localPosition;
    originalRot = mainCamera->transform().localRotation;
}

void CameraShake::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

void CameraShake::ShakeCamera()
{
    if (!mainCamera) return;
    // A shake still running would write the same rotation. Stopping it midway skips its restore,
    // which is harmless here because the new shake starts from originalRot, not the current angle.
    StopAllCoroutines();
    StartCoroutine(ShakeRotationTransform(&mainCamera->transform(), originalRot, duration, speed, magnitude, damper));
}

float CameraShake::Strength(float m, const std::optional<AnimationCurve>& curve, float progress)
{
    return curve ? m * curve->Evaluate(progress) : m;
}

// The curve is taken by value because the routine outlives the call; tr must stay alive until the
// shake ends.
Routine CameraShake::ShakeRotationTransform(Transform* tr, float originalRotation, float shakeDuration,
                                            float shakeSpeed, float shakeMagnitude,
                                            std::optional<AnimationCurve> shakeDamper)
{
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop, so the division below never sees it and only the
    // rest rotation is written.
    while (elapsed < shakeDuration) {
        elapsed += Time::deltaTime;
        float m = Strength(shakeMagnitude, shakeDamper, elapsed / shakeDuration);
        float n = Mathf::PerlinNoise(0.5f, Time::time * shakeSpeed * 0.5f);
        // Subtracting half the strength centres the noise on the rest angle: with m = 2, n = 0.75
        // gives +0.5 and n = 0.25 gives -0.5.
        tr->localRotation = originalRotation + m * n - m * 0.5f;
        co_await NextFrame();
    }
    tr->localRotation = originalRotation;
}

Routine CameraShake::ShakePosition(Transform* tr, Vector3 originalPosition, float shakeDuration, float shakeSpeed,
                                   float shakeMagnitude, std::optional<AnimationCurve> shakeDamper)
{
    float elapsed = 0.0f;
    while (elapsed < shakeDuration) {
        elapsed += Time::deltaTime;
        float m = Strength(shakeMagnitude, shakeDamper, elapsed / shakeDuration);
        float t = Time::time * shakeSpeed;
        // Swapping the noise coordinates gives x and y different paths, so the shake does not run
        // along one diagonal; z is left at rest.
        tr->localPosition = originalPosition + Vector3(m * Mathf::PerlinNoise(t, 0.0f) - m * 0.5f,
                                                       m * Mathf::PerlinNoise(0.0f, t) - m * 0.5f, 0.0f);
        co_await NextFrame();
    }
    tr->localPosition = originalPosition;
}

} // namespace dh
