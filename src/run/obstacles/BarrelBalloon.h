#pragma once
#include "run/LevelPlaceholder.h"

namespace dh {

class FlyingBarrel;

// The balloon a flying barrel hangs from; touching or blasting it drops or detonates the barrel.
class BarrelBalloon : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    FlyingBarrel* flyingBarrel = nullptr;
};

} // namespace dh
