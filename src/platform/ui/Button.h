#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIEvent.h"

namespace dh {

class Graphic;

// A pressable element: a click released over it runs onClick while it is interactable
// (itself and every canvas group above it). Its picture takes the state's tint, faded over
// fadeDuration in real time: white normally, pressedColor while held, disabledColor when not
// interactable.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // defaults to the graphic on this object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.55f, 0.55f, 0.55f, 0.75f};
    float fadeDuration = 0.1f;
    UIEvent<> onClick;

    bool IsInteractable() const;
    bool IsPressed() const { return holders > 0; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void ReadProperties(PropertyReader& reader) override;

private:
    Color TargetTint() const;
    void ApplyTint(bool instant);

    int holders = 0;  // pointers holding it down
    Color currentTint = Color::White();
    bool tintKnown = false;
};

} // namespace dh
