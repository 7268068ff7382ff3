/*
 * Keeps the lifetime statistics in static fields and mirrors them to Prefs. Loading replaces the
 * fields with the saved values; after that each change updates a field and writes it back under
 * its own key. Loading has to come before the first change, because a write stores the whole
 * running total and would otherwise replace the saved one with a total counted from zero.
 */
#include "core/AchievementsManager.h"

#include <algorithm>

#include "core/TableValue.h"
#include "core/Utilities.h"
#include "platform/log/Log.h"
#include "platform/store/Prefs.h"

namespace dh {

const std::string AchievementsManager::prefix = "achievement_";
std::vector<int32_t> AchievementsManager::totalKilledZombies(zombieKinds, 0);
float AchievementsManager::totalDistance = 0.0f;
float AchievementsManager::maxAvgSpeed = 0.0f;

namespace {

// The keys are built from prefix during static initialisation. That works because prefix is
// defined earlier in this same source file and so is initialised first.
const std::string killedKey = AchievementsManager::prefix + "totalKilledZombies";
const std::string distanceKey = AchievementsManager::prefix + "totalDistance";
const std::string speedKey = AchievementsManager::prefix + "maxAvgSpeed";
const char* const kindNames[AchievementsManager::zombieKinds] = {"Small", "Big", "Large", "Boss"};

} // namespace

// Clears the values in memory only; the saved statistics stay in Prefs until a later change
// overwrites them.
void AchievementsManager::Reset()
{
    totalKilledZombies.assign(zombieKinds, 0);
    totalDistance = 0.0f;
    maxAvgSpeed = 0.0f;
}

void AchievementsManager::LoadAchievments()
{
    const Prefs& prefs = Prefs::Current();
    totalKilledZombies = prefs.HasKey(killedKey) ? prefs.GetIntArray(killedKey) : std::vector<int32_t>{};
    // One count per kind, whatever an older or damaged save held.
    totalKilledZombies.resize(zombieKinds, 0);
    totalDistance = prefs.GetFloat(distanceKey, 0.0f);
    maxAvgSpeed = prefs.GetFloat(speedKey, 0.0f);
}

void AchievementsManager::SetTotalKilledZombies(const std::vector<int32_t>& killedZombies)
{
    // The shorter length wins, so a run array of another size cannot index past either vector: {3,
    // 1} adds to Small and Big and leaves the other two kinds alone.
    const size_t kinds = std::min(killedZombies.size(), totalKilledZombies.size());
    for (size_t i = 0; i < kinds; ++i) totalKilledZombies[i] += killedZombies[i];
    Prefs::Current().SetIntArray(killedKey, totalKilledZombies);
}

void AchievementsManager::AddToTotalDistance(float distance)
{
    totalDistance += distance;
    Prefs::Current().SetFloat(distanceKey, totalDistance);
}

void AchievementsManager::SetMaxAvgSpeed(float avgSpeed)
{
    // An equal or lower speed returns before the write, so Prefs is touched only by a new record.
    if (avgSpeed <= maxAvgSpeed) return;
    maxAvgSpeed = avgSpeed;
    Prefs::Current().SetFloat(speedKey, maxAvgSpeed);
}

int32_t AchievementsManager::GetTotalKilledZombies(int type)
{
    return TableValue(totalKilledZombies, type, "totalKilledZombies");
}

void AchievementsManager::PrintAchievements()
{
    Log::Info(Utilities::rule);
    Log::Info("Achievements: ");
    Log::Info("Total distance - " + Utilities::ToText(totalDistance) + "m");
    Log::Info("Max average speed - " + Utilities::ToText(maxAvgSpeed) + "mph");
    for (int kind = 0; kind < zombieKinds; ++kind) {
        Log::Info(std::string("Total killed ") + kindNames[kind] + " zombies - " + std::to_string(GetTotalKilledZombies(kind)));
    }
    Log::Info(Utilities::rule);
}

} // namespace dh
