#pragma once
#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace dh {

// A tutorial area that points at one driving button ("left" or "right" before a crest)
// when the car first reaches it; leaning, or a few seconds, end the hint.
class TutorialHintTrigger : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    std::string control;
    float seconds = 3.0f;  // how long the hint stays when the player does not lean
    bool triggered = false;
    Vector2 size{2.0f, 2.0f};
};

} // namespace dh
