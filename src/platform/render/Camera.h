#pragma once
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// An orthographic camera looking down the view axis at its object's position; the object's
// rotation turns the view (camera shakes). Screen points are pixels from the bottom-left.
class Camera : public Component {
public:
    // Half the view height in world units.
    float orthographicSize = 5.4f;
    Color backgroundColor = Color::FromHex(0x7CC6F2);
    // Camera::main() is the first enabled camera that has this set.
    bool isMainCamera = true;

    static Camera* main();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // The axis-aligned world box the camera sees (the box around the turned view).
    Rect ViewBounds() const;
    Rect ViewBounds(float viewAspect) const;
    // z of the result is the point's distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    void ReadProperties(PropertyReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace dh
