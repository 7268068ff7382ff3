#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class Transform;

// The per-section values the run reads at set-up: which section this is, where the car
// starts and where the finish line stands, the seasonal skin switches, the camera's
// follow settings and the sky.
class SectionSettings : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    // Opens the section's camera (made here when the scene has none) on the start with the
    // section's offset, size and sky, on waking, so even the frame the section loads in
    // shows its start.
    void Awake() override;

    int level = 1;
    int section = 1;
    std::string theme;
    Transform* startPosition = nullptr;
    Transform* finishPosition = nullptr;
    bool needToAddSantaZombieSkinInList = false;
    bool needToAddSanta2ZombieSkinInList = false;
    float smoothSpeed = 0.1f;
    Vector3 cameraOffset{6.0f, 2.0f, -10.0f};
    float cameraSize = 8.0f;
    float cameraZoomSpeed = 1.0f;
    Vector3 leftWallOffset{-16.0f, 0.0f, 10.0f};
    float speedToZoom = 0.0f;
    Color skyTop = Color::FromHex(0x5FA8E8);
    Color skyBottom = Color::FromHex(0xCFE8F5);
};

} // namespace dh
