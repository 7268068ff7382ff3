#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dh {

// One car's driving figures per upgrade level (data/cars/*.json). Each per-level array holds
// one entry for every level of its upgrade kind, 0 (not bought) to the top level.
struct CarData {
    int32_t carId = 0;
    std::vector<float> turboAccelerations;      // Turbo level
    std::vector<float> turboSpeeds;             // Turbo level
    std::vector<float> turboAmounts;            // Turbo level
    float turboBurnRate = 1.0f;
    std::vector<float> hillAccelerationCoefs;   // Tire level
    std::vector<float> armorCoefs;              // Armor level
    std::vector<float> ammunations;             // Weapon level
    std::vector<float> fuelAmounts;             // Fuel level
    std::vector<float> weightCoefs;             // Weight level
    std::vector<float> waterSlowdownRatio;      // Tire level
    std::vector<int32_t> torqueForces;          // Weight level
    std::vector<float> fuelBurnRates;           // Engine level
    std::vector<float> accelerations;           // Engine level
    float steadyFuelBurnRate = 0.1f;
    std::vector<float> maxSpeeds;               // Transmission level
    float wheelRatioRear = 0.5f;
    float wheelRatioFront = 0.5f;
    float timeToMaxSpeed = 1.0f;
    int32_t rearWheels = 1;
    float deccelerationCoef = 0.99f;
    float waterDeccelerationCoef = 0.98f;
    // Share of the rotation torque while a wheel or the body touches the road: the rotate
    // buttons hold the body's spin, so without it the car turns as fast on its wheels as in
    // the air, and any lean quick enough for a jump flips a standing car.
    float groundTorqueCoef = 1.0f;

    std::string sourceFile;

    // Top speed at the highest Transmission level.
    float GetMaxSpeed() const { return maxSpeeds.empty() ? 0.0f : maxSpeeds.back(); }
};

} // namespace dh
