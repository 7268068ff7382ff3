#pragma once
#include "run/obstacles/FlyingPiece.h"

namespace dh {

class BrokenBeamCrate;

// One shard a broken beam crate scatters.
class BrokenBeamShard : public FlyingPiece {
public:
    void ReadProperties(PropertyReader& reader) override;

    BrokenBeamCrate* beamCrate = nullptr;

protected:
    void CountGone() override;
};

} // namespace dh
