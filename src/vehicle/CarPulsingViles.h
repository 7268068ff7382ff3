#pragma once
#include "platform/tween/Ease.h"
#include "presentation/AlphaPulse.h"

namespace dh {

class SpriteRenderer;
class UIImage;

// A glowing part of a car's picture (in runs and in the garage) that pulses in real time;
// it fades its sprite if the object has one, else its interface image.
class CarPulsingViles : public AlphaPulse {
public:
    CarPulsingViles() { alphaEnd = 0.5f; }
    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;

    SpriteRenderer* sprite = nullptr;
    UIImage* image = nullptr;
    Ease easeToStart = Ease::Linear;
    Ease easeToEnd = Ease::Linear;

protected:
    Style PulseStyle() const override { return {true, true, false}; }
    void SetAlpha(float alpha) override;
    Tween FadeTo(float alpha, float seconds) override;
    void StopTweens() override;
};

} // namespace dh
