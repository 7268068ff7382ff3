#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Spins the object about the view axis.
class rotate : public Component {
public:
    float degreesPerSec = 90.0f;

    void Update() override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
