#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class BrokenBeam;

// Replaces its beam by resting segment crates the first time anything enters its area.
class BrokenBeamSpawner : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;

    BrokenBeam* brokenBeam = nullptr;
    Vector2 size{2.0f, 2.0f};
};

} // namespace dh
