#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "run/obstacles/FlyingPiece.h"

namespace dh {

class AudioSource;
class BoxCollider2D;
class ObstaclePart;
class Rigidbody2D;
class SpriteRenderer;

// A breakable obstacle taken from a pool: an impact harder than its brakeForce (or the
// car's saw) breaks it into pieces; when the last piece is gone it reassembles, hidden,
// and is back in its pool.
class Obstacle : public Component {
public:
    // The obstacle kinds, in the order of the progress store's obstacle enumeration.
    enum Kind { Crate = 0, WoodPlank = 1, Barrel = 2, Cone = 3, Chest = 4 };

    void ReadProperties(PropertyReader& reader) override;
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnDisable() override;

    virtual void Destroy();
    void AddDestroyedPart();
    void ResetObstacle();
    // Broken and its pieces still flying.
    bool IsBroken() const { return broken; }

    int32_t id = -1;
    int type = Crate;
    SpriteRenderer* spriteRenderer = nullptr;
    Rigidbody2D* rb2D = nullptr;
    BoxCollider2D* boxColl2D = nullptr;
    std::vector<ObstaclePart*> obstacleParts;
    float brakeForce = 15.0f;
    AudioSource* audioSource = nullptr;
    FlyingPiece::Layout crateParts;   // each piece's starting local position and rotation
    int32_t cratePartsCount = 0;
    int32_t destroyedCratePartsCount = 0;
    bool isDestroyed = false;

protected:
    void BreakIntoParts();

private:
    bool broken = false;
};

} // namespace dh
