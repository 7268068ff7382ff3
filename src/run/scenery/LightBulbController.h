#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace dh {

class LightBulb;

// A chain of Christmas lights; switched off unless the section has the season on.
class LightBulbController : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    // Strings the wire the bulbs hang from.
    void Awake() override;

    std::vector<LightBulb*> lightBulbs;
    bool christmasEnabled = false;
};

} // namespace dh
