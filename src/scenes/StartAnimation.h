#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Plays its object's default animation clip on its first frame.
class StartAnimation : public Component {
public:
    void Start() override;
};

} // namespace dh
