/*
 * Declares one component that joins two kinds of state: the table of game values and the player's
 * own progress by car, level and section. Scalar progress sits in private fields behind getters
 * and setters, while the lists are public and can also be changed without a setter. Some state is
 * static and so outlives any one instance: the tutorial flag, the two listeners and I. Private
 * loaders take the preferences store as a parameter, so they work on the store their caller
 * picked.
 */
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CarUpgrade.h"
#include "core/GameData.h"
#include "platform/scene/Component.h"

namespace dh {

// A forward declaration is enough because the class is used here only as a reference parameter.
class Prefs;

// The player's progress in memory, mirrored into the preferences store: every setter writes
// through at once. The first instance becomes I and survives scene changes.
class GameDataManager : public Component {
public:
    using CarUpgrade = ::dh::CarUpgrade;
    // The numbers are written out, so reordering the names does not change any value.
    enum class Obstacle : int32_t { Crate = 0, WoodPlank = 1, Barrel = 2, Cone = 3, Chest = 4 };

    static GameDataManager* I;

    GameData gameData;
    // Runs parallel to TankPrices, so 150 pairs with 300 and 200 with 500. Add or remove entries
    // in both lists together.
    std::vector<int32_t> TankValues{100, 150, 200};
    std::vector<int32_t> TankPrices{0, 300, 500};
    std::vector<bool> unlockedCars;
    // Distances and counts share this float list, which is why the chest and zombie getters return
    // float. A float holds whole numbers exactly up to 16,777,216.
    std::vector<float> bestResults;
    bool hasNewCarFromUpdate = false;
    std::vector<std::vector<int32_t>> upgradeLevels;
    // A copy for this instance: changing it does not reach TableLoader, which sizes its arrays
    // from carUpgradeMaxLevels itself.
    std::array<int32_t, carUpgradeKinds> maxUpdateLevels = carUpgradeMaxLevels;

    // Wired by the menu and fuel screens while they exist.
    static std::function<void()> onCurrentCarAlreadyDropped;
    // Each listener holds a single callable: assigning a second one replaces the first, and
    // calling an empty one throws std::bad_function_call.
    static std::function<void()> onCurrentFuelChanged;

    GameDataManager();
    // Starts from this table instead of data/GameData.json (tests, tools).
    explicit GameDataManager(GameData table);

    void Awake() override;
    void OnDestroy() override;

    void LoadGameData();
    static void LoadTutorial();
    // The shared values of a fresh game: the tutorial pending, nobody listening.
    static void Reset();
    void LoadLevelFuelCosts();
    void ResetGameData();
    void ResetUpgradeLevels();

    // Static, unlike ShowIntro, so it can be asked without an instance.
    static bool ShowTutorial() { return showTutorial; }
    static void SetTutorial(bool show);
    bool ShowIntro() const { return showIntro; }
    void SetIntro(bool show);
    bool GameFinished() const { return gameFinished; }
    void FinishGame(bool isFinished);

    int32_t LevelID() const { return currentLevel; }
    int32_t SectionID() const { return currentSection; }
    int32_t CarID() const { return currentCar; }
    void SetActualLevelID(int32_t levelId);
    void SetActualSectionID(int32_t sectionId);
    void SetCarID(int32_t carId);

    void UnlockCar(int32_t carId);
    bool IsCarUnlocked(int32_t carId) const;
    bool IsSectionUnlocked(int32_t levelId, int32_t sectionId) const;
    int32_t UnlockedLevelsCount() const;
    std::string LastFinishedLevel() const;
    void SetLastFinishedLevel(const std::string& value);

    float GetBestDistance(int32_t levelID, int32_t sectionID) const;
    float GetBestChestsHit(int32_t levelID, int32_t sectionID) const;
    float GetMostZombiesHit(int32_t levelID, int32_t sectionID) const;
    void SetBestDistance(float distance, int32_t levelID, int32_t sectionID);
    void SetBestChestsHit(float chests, int32_t levelID, int32_t sectionID);
    void SetMostZombiesHit(float zombiesHit, int32_t levelID, int32_t sectionID);

    int32_t GetCarUpgradeLevel(int32_t carID, CarUpgrade carUpgrade) const;
    int32_t GetMaxUpdateLevel(CarUpgrade upgrade) const;
    bool CanUpgradeCar(int32_t carID, CarUpgrade upgrade) const;
    void IncreaseCarUpdateLevel(int32_t carID, CarUpgrade upgrade, int32_t count);
    void SetUpgradeLevels(int32_t carID, const std::vector<int32_t>& levels);
    int32_t GetTotalUpgrades(int32_t carID) const;
    bool IsFullyUpgraded(int32_t carID) const;

    static int32_t GetZombieCoins(int index);
    int32_t CurrentFuel() const;
    void SetCurrentFuel(int32_t fuel);
    int32_t TankLevel() const;
    void SetTankLevel(int32_t tankLevel);
    int32_t GetTankCapacity() const;
    int32_t GetCurrentLevelFuelCost() const;
    bool QuestsMenuOnboardingFinished() const;
    void SetQuestsMenuOnboardingFinished(bool finished);

    // Car 3 gives "car3", without padding. Whatever is stored under such a key is found again only
    // while this form stays the same.
    static std::string CarKey(int32_t carId) { return "car" + std::to_string(carId); }

private:
    static bool showTutorial;

    void LoadUpgradeLevels(Prefs& prefs);
    void LoadUnlockedCars(Prefs& prefs);
    void LoadBestResults(Prefs& prefs);
    void MoveToNewCarAfterUpdate();
    void ReassertUnlockedSections(Prefs& prefs);
    void SaveCarUpgrades(int32_t carID);
    void SaveBestResults();
    float BestResult(int32_t levelID, int32_t sectionID, int slot) const;
    void SetBestResult(float value, int32_t levelID, int32_t sectionID, int slot);
    std::vector<int32_t>* CarLevels(int32_t carID);
    const std::vector<int32_t>* CarLevels(int32_t carID) const;
    size_t CarCount() const;

    bool gameFinished = false;
    bool showIntro = true;
    // Levels and sections count from 1 but cars from 0, so a level needs 1 subtracted before it
    // indexes a table.
    int32_t currentSection = 1;
    int32_t currentLevel = 1;
    int32_t currentCar = 0;
};

} // namespace dh
