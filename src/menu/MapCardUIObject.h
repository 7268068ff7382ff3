#pragma once
#include "platform/scene/Component.h"

namespace dh {

class CarUIObject;

// One level's card on the map, with the level's car.
class MapCardUIObject : public Component {
public:
    int levelID = 1;
    int carId = 0;
    CarUIObject* carUIObject = nullptr;

    void ReadProperties(PropertyReader& reader) override;
    void Set();
};

} // namespace dh
