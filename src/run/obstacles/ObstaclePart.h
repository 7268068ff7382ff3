#pragma once
#include "run/obstacles/FlyingPiece.h"

namespace dh {

class Obstacle;

// One piece a broken obstacle scatters.
class ObstaclePart : public FlyingPiece {
public:
    void ReadProperties(PropertyReader& reader) override;

    Obstacle* obstacle = nullptr;

protected:
    void CountGone() override;
};

} // namespace dh
