#pragma once
#include "platform/scene/Component.h"
#include "run/obstacles/BarrelType.h"

namespace dh {

// On a barrel marker: the barrel the spawner places and the switches it copies into it.
class BarrelID : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    BarrelType type = BarrelType::Red;
    bool doSlowMotion = false;
    bool doCameraShake = false;
};

} // namespace dh
