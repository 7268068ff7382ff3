#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIEvent.h"

namespace dh {

class Graphic;

// A hold button of the run screen (gas, turbo, the two leans). Every finger on it and the
// named input button of the same control (keys, scripts, the gamepad, the autopilot) hold
// it; it goes down with the first holder and up with the last, so a key let go while a
// finger still holds keeps it down. Inactive, it takes nothing.
class DriveButton : public Component, public PointerHandler {
public:
    std::string control;  // "gas", "turbo", "left" or "right"
    Graphic* targetGraphic = nullptr;
    float heldScale = 0.92f;
    Color heldTint{0.8f, 0.8f, 0.8f, 1.0f};
    UIEvent<> onDown;
    UIEvent<> onUp;

    bool IsHeld() const { return held; }
    // Goes down for a control already held when the button came (a key or a script's first
    // line held while the section loaded) or when it began to take input again.
    void Sync() { Refresh(); }

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    void Refresh();
    void ShowHeld();

    std::vector<int> fingers;
    bool virtualHeld = false;
    bool held = false;
    int inputListener = 0;
    Vector3 restScale{1.0f, 1.0f, 1.0f};
};

} // namespace dh
