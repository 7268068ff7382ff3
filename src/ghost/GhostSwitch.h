#pragma once
#include "platform/scene/Component.h"

namespace dh {

class Button;

// The settings window's switch for racing the ghost: saved under "showGhost" (1 on, the
// default; 0 off). The off mark shows while it is off.
class GhostSwitch : public Component {
public:
    // Set in the scene.
    Button* button = nullptr;
    GameObject* offMark = nullptr;

    static bool IsOn();
    static void Set(bool on);

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnEnable() override;
    void Toggle();

private:
    void ShowState();
};

} // namespace dh
