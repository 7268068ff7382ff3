#pragma once
#include "platform/physics/Collider2D.h"

namespace dh {

// A capsule within the box `size`: a box between two end circles, one collider to the
// game (one report for all three shapes). Vertical: the circles sit at the top and bottom.
class CapsuleCollider2D : public Collider2D {
public:
    enum class Direction { Vertical, Horizontal };

    Vector2 size() const { return sizeValue; }
    void SetSize(Vector2 value);
    Direction direction() const { return directionValue; }
    void SetDirection(Direction value);

    void ReadProperties(PropertyReader& reader) override;

protected:
    void BuildShapes(FixtureBuilder& builder) const override;

private:
    Vector2 sizeValue{0.5f, 1.0f};
    Direction directionValue = Direction::Vertical;
};

} // namespace dh
