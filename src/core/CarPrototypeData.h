#pragma once
#include <string>

#include "core/CarData.h"
#include "platform/scene/Component.h"

namespace dh {

// On every car template: the car's CarData table, named in the template by its file under
// data/ ("carData": "cars/car_3"). Upgrade levels always come from the progress store.
class CarPrototypeData : public Component {
public:
    CarData carData;
    std::string carDataPath;

    void ReadProperties(PropertyReader& reader) override;
};

} // namespace dh
