#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIEvent.h"

namespace dh {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the slider's
// rect (left to right). The fill rect's right anchor and the handle's anchors follow the
// value. Setting a different value raises onValueChanged; SetValueWithoutNotify does not.
class Slider : public Component, public PointerHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UIEvent<float> onValueChanged;

    float value() const { return current; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void Awake() override;
    void OnPointerDown(PointerEventData& data) override;
    bool WantsDrag() const override { return true; }
    void OnDrag(PointerEventData& data) override;
    void ReadProperties(PropertyReader& reader) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& data);

    float current = 0.0f;
};

} // namespace dh
