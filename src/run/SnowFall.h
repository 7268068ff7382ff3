#pragma once
#include "platform/scene/Component.h"

namespace dh {

class ParticleSystem;

// Snow over the view: flakes born across `width` metres above the camera drift down
// through the picture; the emitter keeps above the camera as it moves. The run switches
// the object on only in levels whose table has snow.
class SnowFall : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void LateUpdate() override;

    float width = 40.0f;
    float rate = 30.0f;        // flakes per second
    float height = 10.0f;      // how far above the camera's centre they are born

private:
    ParticleSystem* flakes = nullptr;
};

} // namespace dh
