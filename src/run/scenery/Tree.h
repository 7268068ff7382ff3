#pragma once
#include "platform/math/Vector2.h"
#include "run/LevelPlaceholder.h"

namespace dh {

class HingeJoint2D;
class Rigidbody2D;

// A trunk held to its base by a joint: the car tips it over, or snaps it free when its
// first contact lies below the break point (local to the tree).
class Tree : public LevelPlaceholder {
public:
    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;
    void Awake() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    Rigidbody2D* rb = nullptr;
    Vector2 breakPoint{0.0f, 1.5f};
    HingeJoint2D* joint = nullptr;
    bool beenTouched = false;
    float height = 6.0f;

private:
    void Unfreeze();
};

} // namespace dh
