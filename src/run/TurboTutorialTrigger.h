#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// The tutorial area where the turbo button appears; fires once.
class TurboTutorialTrigger : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    bool triggered = false;
    Vector2 size{2.0f, 2.0f};
};

} // namespace dh
