#pragma once
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/tween/AnimationCurve.h"

namespace dh {

class Camera;
class Transform;

// Noise-driven shakes of a camera or any transform. Explosions shake the run camera;
// the results window and the garage run the transform shake as their own routine.
class CameraShake : public Component {
public:
    static CameraShake* Instance() { return instance; }

    float duration = 2.0f;
    float speed = 20.0f;
    float magnitude = 2.0f;
    std::optional<AnimationCurve> damper = DefaultDamper();
    Camera* mainCamera = nullptr;
    Vector3 originalPos;
    float originalRot = 0.0f;

    static AnimationCurve DefaultDamper();

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShakeCamera();
    // Shakes tr's rotation and restores originalRotation at the end; the caller runs it.
    static Routine ShakeRotationTransform(Transform* tr, float originalRotation, float duration, float speed,
                                          float magnitude, std::optional<AnimationCurve> damper);
    static Routine ShakePosition(Transform* tr, Vector3 originalPosition, float duration, float speed,
                                 float magnitude, std::optional<AnimationCurve> damper);

private:
    static float Strength(float magnitude, const std::optional<AnimationCurve>& damper, float progress);
    static CameraShake* instance;
};

} // namespace dh
