#pragma once
#include <cstdint>

namespace dh {

// Car ids. Ids past Hummer exist (GameData::carCount decides) and are used as plain numbers.
enum class Car : int32_t {
    Mini = 0,
    Dodge = 1,
    Porsche = 2,
    Mercedes = 3,
    MonsterTruck = 4,
    Truck = 5,
    Lambo = 6,
    FireTruck = 7,
    Cybertruck = 8,
    Cyberpunk = 9,
    Hummer = 10,
};

} // namespace dh
