#pragma once
#include "platform/physics/Collider2D.h"

namespace dh {

// An axis-aligned box in the object's frame, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return sizeValue; }
    void SetSize(Vector2 value);

    void ReadProperties(PropertyReader& reader) override;

protected:
    void BuildShapes(FixtureBuilder& builder) const override;

private:
    Vector2 sizeValue{1.0f, 1.0f};
};

} // namespace dh
