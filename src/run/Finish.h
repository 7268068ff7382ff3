#pragma once
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

class CarController;

// The finish line: freezes the run's figures when the car crosses, rights the car, rolls
// it to the "end" mark and closes the section. Safety timers end the section if righting
// or rolling takes too long.
class Finish : public Component {
public:
    static constexpr float uprightTimeLimit = 5.0f;
    static constexpr float rollTimeLimit = 8.0f;

    bool isFinished = false;

    void OnTriggerEnter2D(Collider2D& other) override;
    void Cross(CarController& car);
    // Closes the section at once, before righting or rolling is done (the car left the road).
    void Close();

private:
    Routine RotateCar();
    Routine EmergencyEnd();
    Routine PushCar();
    void CloseSection();

    CarController* car = nullptr;
    RoutineHandle rotating;
    RoutineHandle emergency;
    RoutineHandle pushing;
};

} // namespace dh
