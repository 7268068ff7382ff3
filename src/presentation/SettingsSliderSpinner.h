#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace dh {

// A knob that wobbles while held and calms down after release.
class SettingsSliderSpinner : public Component, public PointerHandler {
public:
    Transform* target = nullptr;  // defaults to this object
    float speed = 0.0f;

    void Update() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void ReadProperties(PropertyReader& reader) override;

private:
    bool held = false;
};

} // namespace dh
