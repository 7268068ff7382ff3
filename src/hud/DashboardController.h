#pragma once
#include <array>

#include "platform/scene/Component.h"

namespace dh {

class CarController;

// The three needles under the car: fuel, speed and turbo. Each needle turns from its zero
// angle (the larger one) toward its full angle by a fixed number of degrees per unit.
class DashboardController : public Component {
public:
    Transform* fuelHand = nullptr;
    Transform* speedHand = nullptr;
    Transform* turboHand = nullptr;
    std::array<float, 2> fuelHandLeftRightAngle{120.0f, -120.0f};
    std::array<float, 2> speedHandLeftRightAngle{120.0f, -120.0f};
    std::array<float, 2> turboHandLeftRightAngle{120.0f, -120.0f};
    float fuelAngleUnit = 0.0f;
    float turboAngleUnit = 0.0f;
    float speedAngleUnit = 0.0f;
    float maxSpeed = 42.0f;
    float speed = 0.0f;

    void ReadProperties(PropertyReader& reader) override;
    void SetDashboard();
    void LateUpdate() override;

    // The angle of a needle showing value: clamped between the full and the zero angle.
    static float NeedleAngle(const std::array<float, 2>& zeroFull, float unit, float value);

private:
    CarController* Car() const;
    bool hasTurbo = false;
    bool set = false;
};

} // namespace dh
