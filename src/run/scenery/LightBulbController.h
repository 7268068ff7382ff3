#pragma once
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

class LightBulb;

// A chain of Christmas lights playing one of three endless light shows; switched off
// unless the section has the season on.
class LightBulbController : public Component {
public:
    void ReadProperties(PropertyReader& reader) override;
    // Strings the wire the bulbs hang from.
    void Awake() override;
    void Start() override;

    void TurnOnAll(bool turnOn);
    void ChangeIntensity(float intensity);
    void ChangeColorIntensity(int lightColor, float intensity);
    void TurnOnColor(int lightColor);

    std::vector<LightBulb*> lightBulbs;
    bool christmasEnabled = false;

private:
    Routine ColorSwitch();
    Routine FadingColorSwitch();
    Routine Fading();
    Routine Fade(int lightColor, float from, float to);
};

} // namespace dh
