/*
 * Corrects saved values that the game could not use, working on the store before GameDataManager
 * loads it. Each step reads its keys, writes back only what does not fit and logs a warning with
 * the replacement. The steps run in order because later ones build on earlier repairs: the car
 * falls back to the repaired level, and a rebuilt list of cars includes the car in use. Missing
 * keys are left missing, so the loader's own defaults apply.
 */
#include "core/SavedProgressCheck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameDataManager.h"
#include "platform/log/Log.h"
#include "platform/store/Prefs.h"

namespace dh {

namespace {

// Defaults no stored array can equal: reading one back means the key holds another kind.
const std::vector<int> kNotInts{-2147483647, 7, -2147483647};
const std::vector<float> kNotFloats{-3.0e38f, 7.0f, -3.0e38f};
const std::vector<bool> kNotBools(13, true);

void Repaired(const std::string& line) { Log::Warning("saved progress: " + line); }

std::string Section(int level, int section)
{
    return "level " + std::to_string(level) + " section " + std::to_string(section);
}

class Check {
public:
    // At least one car, as in GameDataManager::CarCount, so the range 0 to cars - 1 used for
    // clamping is never empty.
    Check(Prefs& store, const GameDataManager& owner)
        : prefs(store), progress(owner), cars(std::max(owner.gameData.carCount, 1))
    {
    }

    void Run()
    {
        CurrentSection();
        CurrentCar();
        UnlockedCars();
        Upgrades();
        BestResults();
        NotBelowZero("coins");
        NotBelowZero("gems");
        Fuel();
    }

private:
    // Read from the store because the progress object's own finished flag is set only by
    // LoadGameData, which runs later at start-up.
    bool Finished() const { return prefs.GetBool("isGameFinished"); }

    // The furthest section the save shows as reached: every one once the game is finished.
    std::pair<int, int> FurthestUnlocked() const
    {
        if (Finished()) return {cars, GameData::sectionsPerLevel};
        // Searches from the last level and section downwards, so the first hit is the furthest;
        // with no unlock key at all the answer is level 1, section 1.
        for (int level = cars; level >= 1; --level) {
            for (int section = GameData::sectionsPerLevel; section >= 1; --section) {
                if (progress.IsSectionUnlocked(level, section)) return {level, section};
            }
        }
        return {1, 1};
    }

    void CurrentSection()
    {
        // Missing keys read as 1, which passes the test below, so a new save is not written to.
        const int level = prefs.GetInt("actualStageId", 1);
        const int section = prefs.GetInt("actualSectionId", 1);
        if (level >= 1 && level <= cars && section >= 1 && section <= GameData::sectionsPerLevel) return;
        const auto [toLevel, toSection] = FurthestUnlocked();
        // The car moves with the level, since the old car may not match the new position: level 5
        // goes with car 4.
        const int car = toLevel - 1;
        prefs.SetInt("actualStageId", toLevel);
        prefs.SetInt("actualSectionId", toSection);
        prefs.SetInt("actualCarIndex", car);
        Repaired(Section(level, section) + " does not exist; back to the furthest unlocked, " + Section(toLevel, toSection) +
                 ", with car " + std::to_string(car));
    }

    void CurrentCar()
    {
        const int car = prefs.GetInt("actualCarIndex", 0);
        if (car >= 0 && car < cars) return;
        // CurrentSection has already put the level in range, so this finds that level's car: level
        // 3 gives car 2.
        const int levelCar = std::clamp(prefs.GetInt("actualStageId", 1) - 1, 0, cars - 1);
        prefs.SetInt("actualCarIndex", levelCar);
        Repaired("car " + std::to_string(car) + " does not exist; back to car " + std::to_string(levelCar) + ", the car of level " +
                 std::to_string(levelCar + 1));
    }

    // Car 0 is every player's; a list that cannot be read is rebuilt from the levels
    // reached (each level's car comes with it) and the car in use.
    void UnlockedCars()
    {
        if (!prefs.HasKey("unlockedCars")) return;
        std::vector<bool> unlocked = prefs.GetBoolArray("unlockedCars", kNotBools);
        if (unlocked == kNotBools) {
            const int current = prefs.GetInt("actualCarIndex", 0);
            unlocked.assign(static_cast<size_t>(cars), false);
            for (int car = 0; car < cars; ++car) {
                // Car 3 is unlocked, for example, when the first section of level 4 has been
                // reached.
                unlocked[static_cast<size_t>(car)] = car == 0 || car == current || Finished() || progress.IsSectionUnlocked(car + 1, 1);
            }
            prefs.SetBoolArray("unlockedCars", unlocked);
            Repaired("unlockedCars is not a list of true and false; rebuilt from the levels reached");
        } else if (!unlocked.empty() && !unlocked.front()) {
            unlocked.front() = true;
            prefs.SetBoolArray("unlockedCars", unlocked);
            Repaired("car 0 was locked; it is every player's");
        }
    }

    void Upgrades()
    {
        for (int car = 0; car < cars; ++car) {
            const std::string key = GameDataManager::CarKey(car);
            // The key must not be created here: MoveToNewCarAfterUpdate takes a missing one as the
            // sign of a new car.
            if (!prefs.HasKey(key)) continue;
            std::vector<int> levels = prefs.GetIntArray(key, kNotInts);
            const bool readable = levels != kNotInts;
            if (!readable) levels.clear();
            levels.resize(carUpgradeKinds, 0);
            // A stored {9, 5, 1} is first padded to eight entries and then becomes {8, 3, 1, 0, 0,
            // 0, 0, 0}, as Turbo ends at 8 and Tire at 3.
            for (size_t kind = 0; kind < levels.size(); ++kind) levels[kind] = std::clamp(levels[kind], 0, carUpgradeMaxLevels[kind]);
            // levels has been changed by now, so the stored array is read again to see whether
            // anything differed. An unreadable one is always replaced.
            if (readable && levels == prefs.GetIntArray(key)) continue;
            prefs.SetIntArray(key, levels);
            Repaired(readable ? key + " held upgrade levels that do not fit; now eight, each from 0 to its top"
                              : key + " is not a list of upgrade levels; the car starts without upgrades");
        }
    }

    // A distance or count is a finite number of at least zero.
    void BestResults()
    {
        if (!prefs.HasKey("bestResults")) return;
        std::vector<float> results = prefs.GetFloatArray("bestResults", kNotFloats);
        if (results == kNotFloats) {
            // With the key gone, LoadBestResults keeps the array it has in memory, which the
            // constructor filled with zeros.
            prefs.DeleteKey("bestResults");
            Repaired("bestResults is not a list of numbers; best results start again");
            return;
        }
        int fixed = 0;
        for (float& value : results) {
            // isfinite also rejects NaN. {120.5, -1, 3} becomes {120.5, 0, 3} with one entry
            // counted; the length is left to LoadBestResults.
            if (std::isfinite(value) && value >= 0.0f) continue;
            value = 0.0f;
            ++fixed;
        }
        if (fixed == 0) return;
        prefs.SetFloatArray("bestResults", results);
        Repaired(std::to_string(fixed) + " best results were negative or not numbers; set to 0");
    }

    void NotBelowZero(const char* key)
    {
        const int value = prefs.GetInt(key, 0);
        if (value >= 0) return;
        prefs.SetInt(key, 0);
        Repaired(std::string(key) + " " + std::to_string(value) + " is below zero; set to 0");
    }

    void Fuel()
    {
        const std::vector<int32_t>& tanks = progress.TankValues;
        // Without tanks the upper limit below would be -1, under the lower limit of 0, which
        // std::clamp does not allow.
        if (tanks.empty()) return;
        const int tank = prefs.GetInt("TankLevel", 0);
        const int soundTank = std::clamp(tank, 0, static_cast<int>(tanks.size()) - 1);
        if (tank != soundTank) {
            prefs.SetInt("TankLevel", soundTank);
            Repaired("tank level " + std::to_string(tank) + " does not exist; set to " + std::to_string(soundTank));
        }
        if (!prefs.HasKey("CurrentFuel")) return;
        const int fuel = prefs.GetInt("CurrentFuel");
        // Uses the repaired tank level, which is why the tank is handled first. With a capacity of
        // 100, fuel of 130 becomes 100 and -5 becomes 0.
        const int soundFuel = std::clamp(fuel, 0, tanks[static_cast<size_t>(soundTank)]);
        if (fuel == soundFuel) return;
        prefs.SetInt("CurrentFuel", soundFuel);
        Repaired("fuel " + std::to_string(fuel) + " does not fit the tank; set to " + std::to_string(soundFuel));
    }

    Prefs& prefs;
    const GameDataManager& progress;
    const int cars;
};

} // namespace

// The temporary Check holds references to both arguments and ends with this statement, so nothing
// outlives the call.
void SavedProgressCheck::Run(Prefs& prefs, const GameDataManager& progress) { Check(prefs, progress).Run(); }

} // namespace dh
