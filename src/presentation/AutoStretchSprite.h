#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Scales a sprite to cover the main camera's view: both axes, the width or the height.
class AutoStretchSprite : public Component {
public:
    enum FillMode { Both = 0, Width = 1, Height = 2 };
    int fillMode = Both;
    // Width or height modes keep the current x:y scale ratio.
    bool preserveAspect = false;

    void Start() override { Resize(); }
    void Resize();
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
