#pragma once
#include "platform/scene/Component.h"

namespace dh {

// A sprite stretched from its object to endPoint: its up axis points away from the end and
// its height grows with the distance.
class StretchSpriteToPoint : public Component {
public:
    Transform* endPoint = nullptr;
    float lengthFactorIDk = 1.0f;

    void Update() override;
    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
