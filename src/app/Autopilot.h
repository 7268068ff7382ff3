#pragma once
#include <string_view>

namespace dh {

class CarController;
class LevelController;

// A driver for headless runs and tools: holds the gas, keeps the car upright with the
// rotate buttons, uses the turbo on climbs and closes any window that pauses the run.
// It presses the same virtual buttons a player's fingers or keys press.
class Autopilot {
public:
    static void Install();
    static void Uninstall();
    // One decision, once a frame.
    static void Drive();

private:
    static void ReleaseAll();
    static bool LeaveCountedResults(LevelController* run);
    static bool AskedRunsEnded();
    static void Hold(std::string_view button, bool down, bool& held);
    static float RoadAngle(const CarController& car);
    static void SteerUpright(const CarController& car, float tilt);
};

} // namespace dh
