#pragma once
#include "run/LevelPlaceholder.h"

namespace dh {

// One bulb of a Christmas light chain.
class LightBulb : public LevelPlaceholder {
public:
    enum LightColor { Red = 0, Green = 1, Blue = 2, Yellow = 3 };

    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    int color = Red;
};

} // namespace dh
