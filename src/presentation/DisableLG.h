#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

// Freezes a computed layout: switches its layout group off shortly after the first frame.
class DisableLG : public Component {
public:
    static constexpr float After = 0.1f;
    void Start() override;

private:
    Routine SwitchOff();
};

} // namespace dh
