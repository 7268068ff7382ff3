#pragma once
#include "platform/scene/Component.h"
#include "run/LevelLook.h"

namespace dh {

// Base of the level objects that keep their authored fields now and get their behaviour
// from a later subsystem; each one is drawn so a screenshot shows it.
class LevelPlaceholder : public Component {
public:
    virtual LevelLook Look() const = 0;
    void Awake() override;
};

} // namespace dh
