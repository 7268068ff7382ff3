#pragma once
#include "run/LevelPlaceholder.h"

namespace dh {

// A crane magnet with a looping hum that plays only while it is in view.
class Magnet : public LevelPlaceholder {
public:
    LevelLook Look() const override;
};

} // namespace dh
