#pragma once
#include "platform/scene/Component.h"

namespace dh {

// Bobs the object up by movingDistanceY and back, without end, under a random tween id.
class LevitateOnY : public Component {
public:
    float movingDistanceY = 0.3f;
    float movingSpeed = 1.0f;  // seconds one way

    void StartMoving();
    void StopMoving();
    int TweenId() const { return tweenId; }
    void ReadProperties(PropertyReader& reader) override;

private:
    int tweenId = 0;
};

} // namespace dh
