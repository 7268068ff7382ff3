#pragma once
#include "platform/physics/EdgeCollider2D.h"

namespace dh {

// Terrain: an EdgeCollider2D line (points left to right, solid below), or with `loop` a
// closed outline in either winding that collides from outside.
class ChainCollider2D : public EdgeCollider2D {
public:
    bool loop() const { return closed; }
    void SetLoop(bool value);

    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
