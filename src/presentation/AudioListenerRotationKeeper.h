#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Keeps the listener upright while the camera it rides on shakes.
class AudioListenerRotationKeeper : public Component {
public:
    void Update() override;
};

} // namespace dh
