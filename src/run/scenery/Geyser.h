#pragma once
#include "run/LevelPlaceholder.h"

namespace dh {

// A jet of steam from the ground with a looping sound; starts the first time it is seen.
class Geyser : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    float height = 5.0f;
};

} // namespace dh
