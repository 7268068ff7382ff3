/*
 * Keeps the player's progress in memory and mirrors it to Prefs under string keys. The constructor
 * sizes the per-car arrays from the economy table for a new game, and LoadGameData then lays the
 * stored values over them, converting and resizing older saves on the way. Setters such as
 * SetCarID change the member and its key together, while fuel, tank level and the unlock flags of
 * levels and sections are read from the store at each call. Loading has a fixed order, because the
 * move to a new car needs the finished flag and may change the current car that later steps use.
 */
#include "core/GameDataManager.h"

#include <algorithm>
#include <numeric>

#include "core/TableLoader.h"
#include "core/TableValue.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"

namespace dh {

DH_REGISTER_COMPONENT(GameDataManager);

GameDataManager* GameDataManager::I = nullptr;
bool GameDataManager::showTutorial = true;
std::function<void()> GameDataManager::onCurrentCarAlreadyDropped;
std::function<void()> GameDataManager::onCurrentFuelChanged;

namespace {

constexpr int resultsPerSection = 3;
// Three values for each of three sections make nine consecutive entries per level in the flat
// bestResults array.
constexpr int resultsPerLevel = resultsPerSection * GameData::sectionsPerLevel;
constexpr int bestDistanceSlot = 0;
constexpr int bestChestsSlot = 1;
constexpr int mostZombiesSlot = 2;
// Cars that came with content updates; a finished game moves the player on to them.
constexpr int firstUpdateCar = 4;

std::string LevelKey(int level) { return "level" + std::to_string(level) + "unlocked"; }

// Level 2, section 1 gives "level_2_1unlocked". These strings are the save format: with another
// spelling, existing unlocks would no longer be found.
std::string SectionKey(int level, int section)
{
    return "level_" + std::to_string(level) + "_" + std::to_string(section) + "unlocked";
}

// Cuts a longer array and pads a shorter one with zero or false, keeping the leading entries.
template <class T> void FitLength(std::vector<T>& values, size_t length)
{
    values.resize(length, T{});
}

} // namespace

GameDataManager::GameDataManager() : GameDataManager(TableLoader::LoadGameData()) {}

// Starts as a new game with car 0 unlocked. The count is read from gameData because table has
// already been moved from, and it is at least one so that entry 0 exists.
GameDataManager::GameDataManager(GameData table) : gameData(std::move(table))
{
    const size_t cars = static_cast<size_t>(std::max(gameData.carCount, 1));
    unlockedCars.assign(cars, false);
    unlockedCars[0] = true;
    bestResults.assign(cars * resultsPerLevel, 0.0f);
    upgradeLevels.assign(cars, std::vector<int32_t>(carUpgradeKinds, 0));
}

void GameDataManager::Awake()
{
    if (I) return;
    I = this;
    GameObject::DontDestroyOnLoad(gameObject().root());
}

void GameDataManager::OnDestroy()
{
    if (I == this) I = nullptr;
}

size_t GameDataManager::CarCount() const { return static_cast<size_t>(std::max(gameData.carCount, 1)); }

// A key missing from the store leaves its member at the value it already has, so on a first start
// the constructor's and the members' initial values stand.
void GameDataManager::LoadGameData()
{
    Prefs& prefs = Prefs::Current();
    if (prefs.HasKey("showIntro")) showIntro = prefs.GetBool("showIntro");
    if (prefs.HasKey("isGameFinished")) gameFinished = prefs.GetBool("isGameFinished");
    LoadUpgradeLevels(prefs);
    if (prefs.HasKey("actualCarIndex")) currentCar = prefs.GetInt("actualCarIndex");
    LoadUnlockedCars(prefs);
    LoadBestResults(prefs);
    LoadTutorial();
    LoadLevelFuelCosts();
    MoveToNewCarAfterUpdate();
    // Checked after MoveToNewCarAfterUpdate, so the key belongs to the car the player ends up
    // with.
    if (prefs.GetBool("DroppedCar" + std::to_string(currentCar)) && onCurrentCarAlreadyDropped) onCurrentCarAlreadyDropped();
    // Runs after LoadTutorial, which may erase the store, so the unlock keys written here remain.
    ReassertUnlockedSections(prefs);
}

// Levels above a kind's top (from an older build) are lowered; a damaged array is brought
// back to one entry per kind so look-ups stay inside it.
void GameDataManager::LoadUpgradeLevels(Prefs& prefs)
{
    if (upgradeLevels.size() != CarCount()) upgradeLevels.resize(CarCount());
    for (size_t id = 0; id < upgradeLevels.size(); ++id) {
        const std::string key = CarKey(static_cast<int32_t>(id));
        // A car without a key gets zeros in memory but no key is written: MoveToNewCarAfterUpdate
        // recognises a new car by its missing key.
        if (!prefs.HasKey(key)) {
            upgradeLevels[id].assign(carUpgradeKinds, 0);
            continue;
        }
        std::vector<int32_t> levels = prefs.GetIntArray(key);
        FitLength(levels, carUpgradeKinds);
        // The length is fitted first, so kind stays inside maxUpdateLevels. A kind saved at 5
        // whose top is 3 loads as 3, and a negative level loads as 0.
        for (size_t kind = 0; kind < levels.size(); ++kind) levels[kind] = std::clamp(levels[kind], 0, maxUpdateLevels[kind]);
        upgradeLevels[id] = std::move(levels);
        SaveCarUpgrades(static_cast<int32_t>(id));
    }
}

// Cars added to the table since the save was written start locked: ten saved entries with twelve
// cars gain two false ones. The list is written back only when its length had to change.
void GameDataManager::LoadUnlockedCars(Prefs& prefs)
{
    if (prefs.HasKey("unlockedCars")) unlockedCars = prefs.GetBoolArray("unlockedCars");
    if (unlockedCars.size() == CarCount()) return;
    FitLength(unlockedCars, CarCount());
    prefs.SetBoolArray("unlockedCars", unlockedCars);
}

// Older saves kept an average speed in the middle entry of each triple; it becomes the most
// chests found. The converted array is saved at once, or the next start would read the old
// speeds as chest counts.
void GameDataManager::LoadBestResults(Prefs& prefs)
{
    if (prefs.HasKey("bestResults")) bestResults = prefs.GetFloatArray("bestResults");
    bool changed = false;
    // The flag makes the conversion happen once; without it each start would wipe the chest counts
    // earned since.
    if (!prefs.GetBool("averageSpeedConvertedToChestsHit")) {
        prefs.SetBool("averageSpeedConvertedToChestsHit", true);
        // Visits entries 1, 4, 7 and so on, the middle of each triple; distances and zombie counts
        // keep their values.
        for (size_t i = bestChestsSlot; i < bestResults.size(); i += resultsPerSection) bestResults[i] = 0.0f;
        // With no stored array there are no old speeds to replace, so the conversion alone gives
        // no reason to save.
        changed = prefs.HasKey("bestResults");
    }
    if (bestResults.size() != CarCount() * CarCount()) {
        FitLength(bestResults, CarCount() * CarCount());
        changed = true;
    }
    if (changed) SaveBestResults();
}

// A player who had finished every level and now finds a car that came with an update is
// moved to the first section of that car's level. Finishing is cleared by the first move,
// so at most one car is handed out per start.
void GameDataManager::MoveToNewCarAfterUpdate()
{
    Prefs& prefs = Prefs::Current();
    for (int32_t car = firstUpdateCar; car < static_cast<int32_t>(CarCount()); ++car) {
        // A missing upgrade key means that no upgrades were ever saved for this car. A car that
        // has its key is passed over even if the player never drove it.
        if (prefs.HasKey(CarKey(car)) || !gameFinished) continue;
        FinishGame(false);
        // Cars count from 0 and levels from 1, so car 10 goes with level 11.
        SetActualLevelID(car + 1);
        SetActualSectionID(1);
        SetCarID(car);
        UnlockCar(car);
        hasNewCarFromUpdate = true;
    }
}

// Loads the current position and sets the unlock keys that follow from it. Keys are set to true
// and never cleared, so this can restore an unlock but not take one away.
void GameDataManager::ReassertUnlockedSections(Prefs& prefs)
{
    if (prefs.HasKey("actualSectionId")) currentSection = prefs.GetInt("actualSectionId");
    if (prefs.HasKey("actualStageId")) currentLevel = prefs.GetInt("actualStageId");
    // There is one level per car, so a finished game covers levels up to carCount; otherwise the
    // current level is the limit, capped at that same count.
    const int32_t lastLevel = gameFinished ? gameData.carCount : std::min(currentLevel, gameData.carCount);
    const int32_t lastSection = std::min(currentSection, GameData::sectionsPerLevel);
    for (int32_t level = 1; level <= lastLevel; ++level) {
        prefs.SetBool(LevelKey(level), true);
        for (int32_t section = 1; section <= lastSection; ++section) prefs.SetBool(SectionKey(level, section), true);
    }
}

// Without a stored "showTutorial" key the static keeps its value, which is true after Reset, and
// the whole store is erased. Progress therefore outlasts a restart only once SetTutorial(false)
// has been saved.
void GameDataManager::LoadTutorial()
{
    Prefs& prefs = Prefs::Current();
    if (prefs.HasKey("showTutorial")) showTutorial = prefs.GetBool("showTutorial");
    if (showTutorial) prefs.DeleteAll();
}

void GameDataManager::LoadLevelFuelCosts() { TableLoader::FillFuelCosts(gameData); }

// Puts the position, cars, upgrades and best results back to a new game's values in one
// transaction. Fuel, tank level and the tutorial and intro flags are not touched.
void GameDataManager::ResetGameData()
{
    PrefsTransaction reset;
    FinishGame(false);
    SetActualLevelID(1);
    SetActualSectionID(1);
    ResetUpgradeLevels();
    SetCarID(0);
    // Starts at the second entry because car 0 stays unlocked. The constructor and
    // LoadUnlockedCars both keep at least one entry, so begin() + 1 is valid.
    std::fill(unlockedCars.begin() + 1, unlockedCars.end(), false);
    Prefs::Current().SetBoolArray("unlockedCars", unlockedCars);
    std::fill(bestResults.begin(), bestResults.end(), 0.0f);
    SaveBestResults();
}

void GameDataManager::ResetUpgradeLevels()
{
    // This writes an upgrade key for each car in the table, so MoveToNewCarAfterUpdate will
    // afterwards treat only cars added later as new.
    for (size_t id = 0; id < upgradeLevels.size(); ++id) {
        upgradeLevels[id].assign(carUpgradeKinds, 0);
        SaveCarUpgrades(static_cast<int32_t>(id));
    }
}

// Resets the statics alone; an existing instance keeps its fields. Both callbacks are dropped, so
// listeners have to be installed again afterwards.
void GameDataManager::Reset()
{
    showTutorial = true;
    onCurrentCarAlreadyDropped = nullptr;
    onCurrentFuelChanged = nullptr;
}

void GameDataManager::SetTutorial(bool show)
{
    showTutorial = show;
    Prefs::Current().SetBool("showTutorial", show);
}

void GameDataManager::SetIntro(bool show)
{
    showIntro = show;
    Prefs::Current().SetBool("showIntro", show);
}

void GameDataManager::FinishGame(bool isFinished)
{
    Prefs::Current().SetBool("isGameFinished", isFinished);
    gameFinished = isFinished;
}

void GameDataManager::SetActualLevelID(int32_t levelId)
{
    currentLevel = levelId;
    Prefs::Current().SetInt("actualStageId", levelId);
}

void GameDataManager::SetActualSectionID(int32_t sectionId)
{
    currentSection = sectionId;
    Prefs::Current().SetInt("actualSectionId", sectionId);
}

void GameDataManager::SetCarID(int32_t carId)
{
    currentCar = carId;
    Prefs::Current().SetInt("actualCarIndex", carId);
}

void GameDataManager::UnlockCar(int32_t carId)
{
    // The sign is tested before the cast, since a negative id would turn into a huge index. An
    // unknown car is logged and nothing is saved.
    if (carId < 0 || static_cast<size_t>(carId) >= unlockedCars.size()) {
        Log::Warning("UnlockCar: no car " + std::to_string(carId));
        return;
    }
    unlockedCars[static_cast<size_t>(carId)] = true;
    Prefs::Current().SetBoolArray("unlockedCars", unlockedCars);
}

bool GameDataManager::IsCarUnlocked(int32_t carId) const
{
    return carId >= 0 && static_cast<size_t>(carId) < unlockedCars.size() && unlockedCars[static_cast<size_t>(carId)];
}

// The section key is read from the store, so it can be queried before LoadGameData has run, as
// SavedProgressCheck does. gameFinished is a loaded member and overrides the keys.
bool GameDataManager::IsSectionUnlocked(int32_t levelId, int32_t sectionId) const
{
    return gameFinished || Prefs::Current().GetBool(SectionKey(levelId, sectionId));
}

int32_t GameDataManager::UnlockedLevelsCount() const
{
    const Prefs& prefs = Prefs::Current();
    // Level 1 counts without a key, so the result is at least 1; with the keys of levels 2 and 3
    // set it is 3.
    int32_t count = 1;
    for (int32_t level = 2; level <= gameData.carCount; ++level) count += prefs.GetBool(LevelKey(level)) ? 1 : 0;
    return count;
}

std::string GameDataManager::LastFinishedLevel() const
{
    // Until a value has been saved, the current position stands in: level 3, section 2 gives
    // "3-2".
    return Prefs::Current().GetString("LastFinishedLevel", std::to_string(currentLevel) + "-" + std::to_string(currentSection));
}

void GameDataManager::SetLastFinishedLevel(const std::string& value) { Prefs::Current().SetString("LastFinishedLevel", value); }

float GameDataManager::BestResult(int32_t levelID, int32_t sectionID, int slot) const
{
    // Level 2, section 3, chests slot: 1 * 9 + 2 * 3 + 1 = entry 16.
    return TableValue(bestResults, (levelID - 1) * resultsPerLevel + (sectionID - 1) * resultsPerSection + slot, "bestResults");
}

void GameDataManager::SetBestResult(float value, int32_t levelID, int32_t sectionID, int slot)
{
    // Must stay the same formula as in BestResult, or values would be read from other entries than
    // they were written to. The sign check below comes before the cast to size_t.
    const int index = (levelID - 1) * resultsPerLevel + (sectionID - 1) * resultsPerSection + slot;
    if (index < 0 || static_cast<size_t>(index) >= bestResults.size()) {
        Log::Warning("bestResults: no entry for level " + std::to_string(levelID) + " section " + std::to_string(sectionID));
        return;
    }
    bestResults[static_cast<size_t>(index)] = value;
    SaveBestResults();
}

float GameDataManager::GetBestDistance(int32_t level, int32_t section) const { return BestResult(level, section, bestDistanceSlot); }
float GameDataManager::GetBestChestsHit(int32_t level, int32_t section) const { return BestResult(level, section, bestChestsSlot); }
float GameDataManager::GetMostZombiesHit(int32_t level, int32_t section) const { return BestResult(level, section, mostZombiesSlot); }

void GameDataManager::SetBestDistance(float distance, int32_t level, int32_t section)
{
    SetBestResult(distance, level, section, bestDistanceSlot);
}

void GameDataManager::SetBestChestsHit(float chests, int32_t level, int32_t section)
{
    SetBestResult(chests, level, section, bestChestsSlot);
}

void GameDataManager::SetMostZombiesHit(float zombiesHit, int32_t level, int32_t section)
{
    SetBestResult(zombiesHit, level, section, mostZombiesSlot);
}

void GameDataManager::SaveBestResults() { Prefs::Current().SetFloatArray("bestResults", bestResults); }

// Returns a pointer into upgradeLevels, or nullptr for an unknown car. It must not be held across
// a resize of that vector, such as the one in LoadUpgradeLevels.
std::vector<int32_t>* GameDataManager::CarLevels(int32_t carID)
{
    if (carID < 0 || static_cast<size_t>(carID) >= upgradeLevels.size()) return nullptr;
    return &upgradeLevels[static_cast<size_t>(carID)];
}

const std::vector<int32_t>* GameDataManager::CarLevels(int32_t carID) const
{
    // Shares the bounds check of the other overload, which changes nothing, so casting const away
    // has no effect on the object.
    return const_cast<GameDataManager*>(this)->CarLevels(carID);
}

void GameDataManager::SaveCarUpgrades(int32_t carID)
{
    if (const std::vector<int32_t>* levels = CarLevels(carID)) Prefs::Current().SetIntArray(CarKey(carID), *levels);
}

int32_t GameDataManager::GetCarUpgradeLevel(int32_t carID, CarUpgrade carUpgrade) const
{
    const std::vector<int32_t>* levels = CarLevels(carID);
    // An unknown car or kind reads as level 0, the same answer as a car without that upgrade.
    if (!levels || !IsUpgradeKind(carUpgrade)) return 0;
    return (*levels)[static_cast<size_t>(carUpgrade)];
}

int32_t GameDataManager::GetMaxUpdateLevel(CarUpgrade upgrade) const
{
    return IsUpgradeKind(upgrade) ? maxUpdateLevels[static_cast<size_t>(upgrade)] : 0;
}

bool GameDataManager::CanUpgradeCar(int32_t carID, CarUpgrade upgrade) const
{
    // For None both sides are 0, so the answer is false.
    return GetCarUpgradeLevel(carID, upgrade) != GetMaxUpdateLevel(upgrade);
}

void GameDataManager::IncreaseCarUpdateLevel(int32_t carID, CarUpgrade upgrade, int32_t count)
{
    std::vector<int32_t>* levels = CarLevels(carID);
    if (!levels || !IsUpgradeKind(upgrade)) return;
    int32_t& level = (*levels)[static_cast<size_t>(upgrade)];
    // Steps beyond the top are dropped: level 2 plus 3 with a top of 3 ends at 3.
    level = std::min(level + count, GetMaxUpdateLevel(upgrade));
    SaveCarUpgrades(carID);
}

void GameDataManager::SetUpgradeLevels(int32_t carID, const std::vector<int32_t>& levels)
{
    std::vector<int32_t>* stored = CarLevels(carID);
    if (!stored) return;
    *stored = levels;
    // Look-ups index by kind without checking the length, so the array must hold one entry per
    // kind whatever the caller passed.
    FitLength(*stored, carUpgradeKinds);
    SaveCarUpgrades(carID);
}

int32_t GameDataManager::GetTotalUpgrades(int32_t carID) const
{
    const std::vector<int32_t>* levels = CarLevels(carID);
    return levels ? std::accumulate(levels->begin(), levels->end(), 0) : 0;
}

bool GameDataManager::IsFullyUpgraded(int32_t carID) const
{
    const std::vector<int32_t>* levels = CarLevels(carID);
    if (!levels) return false;
    for (size_t kind = 0; kind < levels->size(); ++kind) {
        if ((*levels)[kind] != maxUpdateLevels[kind]) return false;
    }
    Log::Info("Car fully loaded");
    return true;
}

int32_t GameDataManager::GetZombieCoins(int index)
{
    // Static, so callers need no instance; without a progress store a zombie is worth 0 coins.
    return I ? TableValue(I->gameData.ZombieCoins, index, "ZombieCoins") : 0;
}

// Fuel has no member copy: each read goes to the store, and 100 is the answer until a value has
// been saved.
int32_t GameDataManager::CurrentFuel() const { return Prefs::Current().GetInt("CurrentFuel", 100); }

// With the full-tank notification the change plans: one transaction.
void GameDataManager::SetCurrentFuel(int32_t fuel)
{
    PrefsTransaction save;
    // The limit is the capacity of the tank as stored now, so when both change, the tank level has
    // to be set first for a larger amount to fit.
    Prefs::Current().SetInt("CurrentFuel", std::clamp(fuel, 0, GetTankCapacity()));
    // Called after the new amount is stored, so a listener that asks CurrentFuel gets it, and
    // inside the transaction, so what it saves belongs to the same change.
    if (onCurrentFuelChanged) onCurrentFuelChanged();
}

int32_t GameDataManager::TankLevel() const { return Prefs::Current().GetInt("TankLevel", 0); }

void GameDataManager::SetTankLevel(int32_t tankLevel) { Prefs::Current().SetInt("TankLevel", tankLevel); }

int32_t GameDataManager::GetTankCapacity() const { return TableValue(TankValues, TankLevel(), "TankValues"); }

int32_t GameDataManager::GetCurrentLevelFuelCost() const
{
    // SectionIndex counts sections through the levels: level 2, section 3 is (2 - 1) * 3 + 2 =
    // entry 5.
    return TableValue(gameData.fuelCosts, GameData::SectionIndex(currentLevel, currentSection), "fuelCosts");
}

bool GameDataManager::QuestsMenuOnboardingFinished() const { return Prefs::Current().GetBool("QuestsMenuOnboardingFinished"); }

void GameDataManager::SetQuestsMenuOnboardingFinished(bool finished)
{
    Prefs::Current().SetBool("QuestsMenuOnboardingFinished", finished);
}

} // namespace dh
