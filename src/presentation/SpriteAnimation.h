#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace dh {

// A flipbook over child objects: each shows alone for its duration, then the next, wrapping.
class SpriteAnimation : public Component {
public:
    std::vector<GameObject*> sprites;
    std::vector<float> durations;

    int spriteIndex() const { return index; }
    void Update() override;
    void ReadProperties(PropertyReader& reader) override;

private:
    float timer = 0.0f;
    int index = 0;
};

} // namespace dh
