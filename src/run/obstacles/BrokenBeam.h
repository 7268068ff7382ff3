#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "run/LevelPlaceholder.h"

namespace dh {

// A breakable span (bridge, roof) made of `beamParts` segments of `spriteWidth` each. It
// turns into falling segment crates when its spawner fires, or, with `brakeAll`, when the
// car touches it.
class BrokenBeam : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;

    // Segment centres in the beam's local space, laid out symmetrically about its origin.
    std::vector<Vector2> SegmentCentres() const;
    // The segment-crate pool matching the beam's picture.
    int CratePoolIndex() const;

    float breakForce = 10.0f;
    bool brakeAll = false;
    int beamParts = 5;
    float spriteWidth = 1.2f;
    float thickness = 0.4f;
    std::string sprite = "most";
};

} // namespace dh
