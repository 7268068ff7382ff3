#pragma once
#include "run/LevelPlaceholder.h"

namespace dh {

// A spinning saw blade mounted over the road.
class SawBlade : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;
    void Awake() override;

    float radius = 1.2f;
    float spinSpeed = 360.0f;
};

} // namespace dh
