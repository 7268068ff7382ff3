#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace dh {

class Button;

// Press feedback: the button shrinks towards scaleTarget while held and springs back after.
class ButtonTween : public Component, public PointerHandler {
public:
    float scaleTarget = 0.9f;
    float scaleSpeed = 12.0f;

    // Adds an invisible child that takes touches 11 % beyond each edge.
    void SpawnInputExtender();

    void Awake() override;
    void Update() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void ReadProperties(PropertyReader& reader) override;

private:
    bool Interactable() const;

    Vector3 startScale = Vector3::One();
    Vector3 goal = Vector3::One();
    Button* button = nullptr;
};

} // namespace dh
