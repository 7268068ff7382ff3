#pragma once
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// Moves the centre of mass of the rigid body on the same object to `center` (local).
class CenterOfMass : public Component {
public:
    Vector2 center;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
};

} // namespace dh
