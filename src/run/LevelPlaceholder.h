#pragma once
#include "platform/scene/Component.h"
#include "run/LevelLook.h"

namespace dh {

// Base of the level objects that draw themselves from an authored look when they wake
// (picture, size, tint), whatever behaviour they add on top.
class LevelPlaceholder : public Component {
public:
    virtual LevelLook Look() const = 0;
    void Awake() override;
};

} // namespace dh
