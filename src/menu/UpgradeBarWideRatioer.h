#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Gives the upgrade bar wider side margins on screens wider than 16:9, lays it out once
// with them and freezes that layout.
class UpgradeBarWideRatioer : public Component {
public:
    static constexpr float wideAspect = 1.7777778f;
    static constexpr float marginPerAspect = 90.0f;

    void Awake() override;
    // The side margin for a screen of this aspect, 0 when no margin is added.
    static int SideMargin(float aspect);

private:
    Routine FreezeLayout();
};

} // namespace dh
