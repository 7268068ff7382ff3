#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

class BoxCollider2D;
class BrokenBeam;

// Replaces its beam by resting segment crates the first time anything enters its area
// (a beam that collapses at the car's touch is left to the car).
class BrokenBeamSpawner : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    BoxCollider2D* boxCollider2D = nullptr;
    BrokenBeam* brokenBeam = nullptr;
    bool triggered = false;
    Vector2 size{2.0f, 2.0f};
};

} // namespace dh
