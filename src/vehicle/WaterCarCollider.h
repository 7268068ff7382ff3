#pragma once
#include "platform/scene/Component.h"

namespace dh {

class Water;

// The trigger over a pool: puts the car into its in-water state and drowns zombies.
class WaterCarCollider : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    Water* water = nullptr;
};

} // namespace dh
