#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace dh {

// Copies the chosen car's template into the level: the tutorial car while the tutorial
// runs, else the car of the current car id. Templates are prefab names ("cars/car_0").
class CarLoader : public Component {
public:
    static CarLoader* Instance() { return instance; }

    std::vector<std::string> cars;
    std::string tutorialCar;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    GameObject* GetCar();

private:
    static CarLoader* instance;
};

} // namespace dh
