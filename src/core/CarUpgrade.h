#pragma once
#include <array>
#include <cstdint>

namespace dh {

// The upgrade kinds, in the order of every car's saved upgrade array.
// Reached as GameDataManager::CarUpgrade.
enum class CarUpgrade : int32_t {
    None = -1,
    Turbo = 0,
    Tire = 1,
    Armor = 2,
    Weapon = 3,
    Fuel = 4,
    Weight = 5,
    Engine = 6,
    Transmission = 7,
};

inline constexpr int carUpgradeKinds = 8;
// Top level per kind, in CarUpgrade order.
inline constexpr std::array<int32_t, carUpgradeKinds> carUpgradeMaxLevels{8, 3, 3, 3, 8, 3, 6, 6};

constexpr bool IsUpgradeKind(CarUpgrade upgrade)
{
    return static_cast<int>(upgrade) >= 0 && static_cast<int>(upgrade) < carUpgradeKinds;
}

} // namespace dh
