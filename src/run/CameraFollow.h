#pragma once
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class Camera;
class CarController;
class GameObject;

// Keeps the run camera on the car: smooth to the right, never back past the wall that
// trails the view, instant vertically; zooms between two sizes.
class CameraFollow : public Component {
public:
    static constexpr const char* zoomTweenId = "COSTW";

    float smoothSpeed = 0.15f;
    Camera* gameCamera = nullptr;
    Vector3 cameraOffset{6.0f, 1.5f, -10.0f};
    float cameraZoomOutSize = 12.0f;
    float cameraZoomSpeed = 1.0f;
    GameObject* leftWall = nullptr;
    Vector3 leftWallOffset{-16.0f, 0.0f, 10.0f};
    bool isZoomedOut = false;
    float speedToZoom = 0.0f;
    float cameraZoomInSize = 0.0f;
    CarController* carController = nullptr;
    Vector3 velocity;
    Vector3 oldPosition;
    Vector3 newPosition;
    Rect cameraBounds;
    float wallCameraMinDist = 0.0f;
    Vector3 desiredPosition{1.0f, 1.0f, 1.0f};
    Vector3 smoothedPosition{1.0f, 1.0f, 1.0f};

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void LateUpdate() override;

    void Init();
    void ZoomOut();
    void ZoomIn();

private:
    void FollowStep();
    void MoveTowards(Vector3 target);
    void Zoom(float size, bool zoomedOut);
    void PlaceWall(Vector3 cameraPosition);
};

} // namespace dh
