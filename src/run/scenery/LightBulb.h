#pragma once
#include "platform/math/Color.h"
#include "run/LevelPlaceholder.h"

namespace dh {

class SpriteRenderer;

// One bulb of a Christmas light chain with its glow.
class LightBulb : public LevelPlaceholder {
public:
    enum LightColor { Red = 0, Green = 1, Blue = 2, Yellow = 3 };

    void ReadProperties(PropertyReader& reader) override;
    LevelLook Look() const override;
    void Awake() override;
    void Start() override;

    // Shows or hides the glow at full strength.
    void TurnOn(bool turnOn);
    void ShineIntensity(float intensity);

    SpriteRenderer* shineImg = nullptr;
    int color = Red;
    Color shineImgColor;
};

} // namespace dh
