#pragma once
#include "platform/math/Vector2.h"
#include "run/LevelPlaceholder.h"

namespace dh {

// An area that lifts the bodies inside it upward and turns them upright.
class ZombieEscalator : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    Vector2 size{3.0f, 6.0f};
};

} // namespace dh
