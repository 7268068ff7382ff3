#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dh {

// Lifetime statistics over every run, saved on each change.
class AchievementsManager {
public:
    static constexpr int zombieKinds = 4;  // Small, Big, Large, Boss
    static const std::string prefix;

    static std::vector<int32_t> totalKilledZombies;
    static float totalDistance;
    static float maxAvgSpeed;

    // No runs yet: what a fresh game starts from before the saved statistics are read.
    static void Reset();
    static void LoadAchievments();
    // Adds one run's hits per zombie kind.
    static void SetTotalKilledZombies(const std::vector<int32_t>& killedZombies);
    static void AddToTotalDistance(float distance);
    static void SetMaxAvgSpeed(float avgSpeed);
    static int32_t GetTotalKilledZombies(int type);
    static void PrintAchievements();
};

} // namespace dh
