/*
 * Answers price, multiplier and distance questions from the economy table. Most lookups pass an
 * array, an index and the array's name to TableValue; upgrade prices first pick their array by
 * upgrade kind, and distances first turn level and section into one flat index.
 */
#include "core/GameData.h"

#include "core/TableValue.h"

namespace dh {

const std::vector<int32_t>* GameData::BasePrices(CarUpgrade carUpgrade) const
{
    switch (carUpgrade) {
    case CarUpgrade::Turbo: return &basicTurboUpgradePrices;
    case CarUpgrade::Tire: return &basicWheelUpgradePrices;
    case CarUpgrade::Armor: return &basicArmorgradePrices;
    case CarUpgrade::Weapon: return &basicWeaponUpgradePrices;
    case CarUpgrade::Fuel: return &basicFuelUpgradePrices;
    case CarUpgrade::Weight: return &basicWeightUpgradePrices;
    case CarUpgrade::Engine: return &basicEngineUpgradePrices;
    case CarUpgrade::Transmission: return &basicTransmissionUpgradePrices;
    default: return nullptr;
    }
}

std::vector<int32_t>* GameData::BasePrices(CarUpgrade carUpgrade)
{
    // Reuses the const overload's switch. Casting const away is valid here because this overload
    // is called on a non-const table.
    return const_cast<std::vector<int32_t>*>(static_cast<const GameData*>(this)->BasePrices(carUpgrade));
}

int32_t GameData::GetUpgradePrice(int carID, CarUpgrade carUpgrade, int upgradeLevel) const
{
    const std::vector<int32_t>* prices = BasePrices(carUpgrade);
    if (!prices) return 0;
    // The index is the level the car has now, so level 0 reads the price of the first step. A base
    // price of 100 with a car multiplier of 3 costs 300.
    return TableValue(*prices, upgradeLevel, "basic upgrade prices") *
           TableValue(carUpgradePricesMultipliers, carID, "carUpgradePricesMultipliers");
}

float GameData::GetCarCoinMultiplier(int carID) const
{
    return TableValue(carCoinMultipliers, carID, "carCoinMultipliers");
}

float GameData::GetCrateWeightCoef(int crateIdx) const
{
    return TableValue(crateWeightCoefs, crateIdx, "crateWeightCoefs");
}

float GameData::GetSectionDistance(int levelID, int sectionID) const
{
    // Both ids count from 1: level 2, section 1 reads entry (2 - 1) * 3 + 0 = 3.
    return TableValue(sectionDistances, SectionIndex(levelID, sectionID), "sectionDistances");
}

float GameData::GetLevelDistance(int levelID) const
{
    float sum = 0.0f;
    for (int section = 1; section <= sectionsPerLevel; ++section) sum += GetSectionDistance(levelID, section);
    return sum;
}

} // namespace dh
