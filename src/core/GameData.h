#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CarUpgrade.h"

namespace dh {

// The global economy table. Authored in data/GameData.json and never written by the game,
// except fuelCosts, which is refilled from defaultFuelCostsJSON at every start.
struct GameData {
    enum class ZombieCoinsIndexes : int32_t {
        SmallZombie = 0,
        HangingZombie = 1,
        BigZombie = 2,
        RunningZombie = 3,
        BossZombie = 4,
    };
    static constexpr int zombieCoinKinds = 5;
    static constexpr int sectionsPerLevel = 3;

    int32_t carCount = 12;
    std::string defaultFuelCostsJSON;
    std::vector<int32_t> carUpgradePricesMultipliers;
    std::vector<float> carCoinMultipliers;
    std::vector<float> chestCoins;
    std::vector<int32_t> ZombieCoins;
    float distanceMultiplier = 1.0f;
    std::vector<int32_t> fuelCosts;
    std::vector<float> crateWeightCoefs;
    std::vector<float> sectionDistances;
    std::vector<int32_t> chestsCountPerLevel;
    std::vector<int32_t> chestRewardsPerLevel;
    std::vector<int32_t> basicTurboUpgradePrices;
    std::vector<int32_t> basicWheelUpgradePrices;
    std::vector<int32_t> basicArmorgradePrices;
    std::vector<int32_t> basicWeaponUpgradePrices;
    std::vector<int32_t> basicFuelUpgradePrices;
    std::vector<int32_t> basicWeightUpgradePrices;
    std::vector<int32_t> basicEngineUpgradePrices;
    std::vector<int32_t> basicTransmissionUpgradePrices;

    // Where the table came from, for log lines about it.
    std::string sourceFile = "data/GameData.json";

    // Price of the next step of carUpgrade for a car now at upgradeLevel; 0 for None.
    int32_t GetUpgradePrice(int carID, CarUpgrade carUpgrade, int upgradeLevel) const;
    float GetCarCoinMultiplier(int carID) const;
    float GetCrateWeightCoef(int crateIdx) const;
    float GetSectionDistance(int levelID, int sectionID) const;
    float GetLevelDistance(int levelID) const;

    static int SectionIndex(int levelID, int sectionID) { return (levelID - 1) * sectionsPerLevel + (sectionID - 1); }

    // The base-price array of an upgrade kind, nullptr outside Turbo..Transmission.
    const std::vector<int32_t>* BasePrices(CarUpgrade carUpgrade) const;
    std::vector<int32_t>* BasePrices(CarUpgrade carUpgrade);
};

} // namespace dh
