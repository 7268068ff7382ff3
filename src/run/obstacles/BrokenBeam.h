#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "run/LevelPlaceholder.h"

namespace dh {

class BoxCollider2D;
class SpriteRenderer;

// A breakable span (bridge, roof) made of `beamParts` segments of `spriteWidth` each. It
// turns into resting segment crates when its spawner fires, or, with `brakeAll`, into
// falling ones when the car touches it.
class BrokenBeam : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;
    void Awake() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    // Lays out the segments: beamPartsPositions from beamParts and spriteWidth.
    void OnBeamPartsCountChange();
    // The segment-crate pool matching the beam's picture.
    int CratePoolIndex() const;
    // Replaces the beam by its crates, resting (or all falling at once).
    void CrateBeamParts(bool falling = false);

    SpriteRenderer* spriteRenderer = nullptr;
    BoxCollider2D* boxCollider2D = nullptr;
    float breakForce = 10.0f;
    bool brakeAll = false;
    int beamParts = 5;
    std::vector<Vector2> beamPartsPositions;
    float spriteWidth = 1.2f;
    float thickness = 0.4f;
    std::string sprite = "most";

private:
    bool replaced = false;
};

} // namespace dh
