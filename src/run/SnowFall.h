#pragma once
#include "platform/scene/Component.h"

namespace dh {

// A snow particle system; the run switches it on only where the level has snow.
class SnowFall : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    float width = 40.0f;
    float rate = 30.0f;
};

} // namespace dh
