#pragma once
#include "platform/physics/Collider2D.h"

namespace dh {

// A circle; the radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radiusValue; }
    void SetRadius(float value);

    void ReadProperties(PropertyReader& reader) override;

protected:
    void BuildShapes(FixtureBuilder& builder) const override;

private:
    float radiusValue = 0.5f;
};

} // namespace dh
