/*
 * Runs one section from set-up to results. Start places the car and readies the ghost, camera, HUD
 * and music; Update watches for a fall and reports distance and kills; a loss or a finished
 * section then closes the run. The static figures are shared with the rest of the scene and
 * cleared by the first controller to wake. Both endings test and set gameLost, so results are
 * written for only one of them. Within an ending the previous bests must be loaded before the
 * result data is built, and progress moves on last.
 */
#include "run/LevelController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/AchievementsManager.h"
#include "core/BalanceManager.h"
#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "core/Layers.h"
#include "core/TableLoader.h"
#include "core/Utilities.h"
#include "ghost/GhostRun.h"
#include "hud/LevelMusicController.h"
#include "localization/LevelTextController.h"
#include "hud/LevelUIController.h"
#include "hud/ResultScreenController.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "presentation/MyVirtualCursor.h"
#include "platform/scene/PropertyReader.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"
#include "quests/QuestManager.h"
#include "run/CameraFollow.h"
#include "run/Finish.h"
#include "run/obstacles/ChestsManager.h"
#include "run/scenery/Parallax.h"
#include "run/RunReport.h"
#include "run/SectionSettings.h"
#include "platform/render/Camera.h"
#include "vehicle/CarController.h"
#include "vehicle/CarLoader.h"

namespace dh {

DH_REGISTER_COMPONENT(LevelController);

// Set by the first controller to wake and cleared when that same one is destroyed.
LevelController* LevelController::I = nullptr;
float LevelController::distance = 0.0f;
float LevelController::bestDistance = 0.0f;
float LevelController::averageSpeed = 0.0f;
float LevelController::bestChestsHit = 0.0f;
int32_t LevelController::chestsHit = 0;
int32_t LevelController::zombiesHit = 0;
int32_t LevelController::mostZombiesHit = 0;
int32_t LevelController::zombieCoins = 0;
// Set by a finished section as well as by a lost run: it means the run is over, and it stops the
// timer and the distance reports.
bool LevelController::gameLost = false;
float LevelController::obstacleWeightsCoef = 1.0f;
// Filled at the end of a run, by SaveLostRun or SectionFinished_SaveAllData, and read by
// GetResultData for the coin multiplier.
int32_t LevelController::carIndex = 0;
int32_t LevelController::totalCoins = 0;

using QT = QuestManager::QuestTypes;

namespace {

constexpr int zombieKinds = 4;
constexpr int bigZombie = 1;

// Takes the store as present: SetUpRun gives up before binding a car when there is none.
GameDataManager& Progress() { return *GameDataManager::I; }
std::string AsText(float v) { return Utilities::ToText(v); }
std::string AsText(int v) { return Utilities::ToText(v); }

} // namespace

void LevelController::ReadProperties(PropertyReader& reader)
{
    reader.Ref("camerafollow", camerafollow);
    reader.Ref("levelUIController", levelUIController);
    reader.Ref("levelMusicController", levelMusicController);
    reader.Ref("levelTextController", levelTextController);
    reader.Ref("myVirtualCursor", myVirtualCursor);
    reader.Ref("parallax", parallax);
    reader.RefList("otherParallaxes", otherParallaxes);
    reader.Ref("startPosition", startPosition);
    reader.Ref("finishPosition", finishPosition);
    // May stay empty; ApplySectionSettings then builds the path from the section's level number.
    reader.Read("levelData", levelDataPath);
    reader.RefList("snowParticleSystems", snowParticleSystems);
    reader.Read("needToAddSantaZombieSkinInList", needToAddSantaZombieSkinInList);
    reader.Read("needToAddSanta2ZombieSkinInList", needToAddSanta2ZombieSkinInList);
}

void LevelController::Reset()
{
    distance = 0.0f;
    bestDistance = 0.0f;
    averageSpeed = 0.0f;
    bestChestsHit = 0.0f;
    chestsHit = 0;
    zombiesHit = 0;
    mostZombiesHit = 0;
    zombieCoins = 0;
    gameLost = false;
    obstacleWeightsCoef = 1.0f;
    carIndex = 0;
    totalCoins = 0;
    ResultScreenController::Reset();
}

// The shared figures are the new run's before anything else of the scene starts: a car
// stepping before the first Update must not see the last run's gameLost.
void LevelController::Awake()
{
    // A further controller must not wipe the figures of a run the first one already owns.
    if (!I) {
        I = this;
        Reset();
    }
    // One slot per kind up front, because ZombieHit indexes the counter without growing it.
    zombiesHitCounter.assign(zombieKinds, 0);
}

// Set-up waits for Start so the car loader and camera in the same scene are awake; Start
// comes before any fixed step or Update of the scene.
void LevelController::Start() { SetUpRun(); }

void LevelController::OnDestroy()
{
    // A controller that never took the pointer must not clear it for the one still in charge.
    if (I == this) I = nullptr;
}

void LevelController::Update()
{
    if (Input::BackPressed()) OnBackKey();
    // The end text stays empty until an ending has been saved, so a car that goes on falling
    // afterwards does not end the run again.
    if (carController && end.empty()) EndRunIfTheCarFell();
    if (carController && !gameLost) RunReport::UpdateDistance(CarDistanceFromStart());
    if (carController) RunReport::UpdateKills(zombieCoins, zombiesHitCounter);
}

void LevelController::SetUpRun()
{
    if (!GameDataManager::I) {
        Log::Error("LevelController: no progress store, the run cannot start");
        SetEnabled(false);
        return;
    }
    // Comes first because it can supply the start, the finish and the level data path used below.
    ApplySectionSettings();
    if (!levelDataPath.empty()) levelData = TableLoader::LoadLevelData(levelDataPath);
    GameObject* car = CarLoader::Instance() ? CarLoader::Instance()->GetCar() : nullptr;
    carController = car ? car->GetComponent<CarController>() : nullptr;
    // Returning here leaves carController null, and Update and both endings test for that before
    // they touch the run.
    if (!carController) {
        Log::Error("LevelController: no car to drive, the run cannot start");
        SetEnabled(false);
        return;
    }
    GameController::justShowMap = false;
    carController->SetCar();
    carController->SetWheelParticlesColor(levelData.groundParticlesGradient);
    // The car stands at the start before the ghost, camera and HUD are set up, so none of them
    // begins from its authored position.
    if (startPosition) car->transform().SetPosition(startPosition->position());
    // The tutorial keeps no best run, so it races no ghost and records none.
    if (!GameDataManager::ShowTutorial()) BeginGhost();

    if (camerafollow) camerafollow->Init();
    if (levelUIController) levelUIController->Init();
    if (levelMusicController) levelMusicController->Init();
    if (levelTextController) levelTextController->Init();

    // Switched both ways, so snow left active in the scene is turned off for a level without it.
    for (GameObject* snow : snowParticleSystems) {
        if (snow) snow->SetActive(levelData.enableSnow);
    }
    // Judged once, before driving. Collecting the level's last chest during this run therefore
    // does not bring the flat chest payment of GetResultData until a later run.
    if (!GameDataManager::ShowTutorial()) {
        int level = Progress().LevelID();
        hasCollectedAllChestsLevel =
            ChestsManager::GetLevelCollectedChests(level) == ChestsManager::GetLevelTotalChests(level);
    }
    RunReport::BeginRun(gameObject().scene().name);
}

// Off the end of the road nothing stops the fall, so neither the stall nor the fuel rule
// would ever end the run.
void LevelController::EndRunIfTheCarFell()
{
    // Found once and then kept for the rest of the run. While no road shape exists it stays empty,
    // and the next frame searches again.
    if (!lowestRoad) lowestRoad = LowestRoad();
    // With the lowest road at y -4 and a fallDepth of 10, the run goes on at -13.9 and ends at -14
    // or below.
    if (!lowestRoad || carController->transform().position().y > *lowestRoad - fallDepth) return;
    Log::Info("LevelController: the car fell off the road");
    // A car that falls after crossing the line has finished the section, so the line closes it and
    // no loss is recorded.
    if (crossedFinish) {
        crossedFinish->Close();
    } else {
        GameLost();
    }
}

// Takes the smallest lower edge among the road-layer colliders under the scene's roots. Colliders
// without shapes are passed over, as they have no extent to measure, and the result is empty when
// none qualifies.
std::optional<float> LevelController::LowestRoad() const
{
    std::optional<float> lowest;
    std::vector<Collider2D*> colliders;
    for (const auto& root : gameObject().scene().Roots()) {
        colliders.clear();
        root->GetComponentsInChildren(colliders);
        for (Collider2D* collider : colliders) {
            if (collider->layer() != Layers::ROAD || !collider->HasShapes()) continue;
            const float bottom = collider->bounds().y;
            // The first road sets the value instead of competing with a default of 0, so roads
            // with lower edges at 5 and 3 give 3.
            lowest = lowest ? std::min(*lowest, bottom) : bottom;
        }
    }
    return lowest;
}

// Call only once the car is bound and placed. In the tutorial this is not called, ghostRun stays
// null, and EndGhost relies on that.
void LevelController::BeginGhost()
{
    ghostRun = &gameObject().AddComponent<GhostRun>();
    Scene& scene = gameObject().scene();
    ghostRun->Begin(*carController, {scene.name, StartX(), FinishX(), GhostRun::BoundsOf(scene, StartX(), FinishX())});
}

void LevelController::EndGhost(float runDistance)
{
    // Without a ghost the lead is empty, and the HUD is still told so.
    const std::optional<float> lead = ghostRun ? ghostRun->End(runDistance) : std::nullopt;
    if (levelUIController) levelUIController->ShowGhostLead(lead);
}

// The section file carries its own start, finish, seasonal switches and camera values.
void LevelController::ApplySectionSettings()
{
    SectionSettings* settings = nullptr;
    for (const auto& root : gameObject().scene().Roots()) {
        // Roots are searched in order and the first settings found win. A scene without any keeps
        // the values authored on the controller.
        if ((settings = root->GetComponentInChildren<SectionSettings>(true))) break;
    }
    if (!settings) return;
    // A start, finish or level data path set on the controller wins over the section's. The skin
    // switches and camera values below are overwritten.
    if (!startPosition) startPosition = settings->startPosition;
    if (!finishPosition) finishPosition = settings->finishPosition;
    needToAddSantaZombieSkinInList = settings->needToAddSantaZombieSkinInList;
    needToAddSanta2ZombieSkinInList = settings->needToAddSanta2ZombieSkinInList;
    // Level 3 gives levels/level_3, while zero or a negative level falls back to levels/level_1.
    if (levelDataPath.empty()) levelDataPath = "levels/level_" + std::to_string(std::max(1, settings->level));
    if (!camerafollow) return;
    camerafollow->smoothSpeed = settings->smoothSpeed;
    camerafollow->cameraOffset = settings->cameraOffset;
    camerafollow->cameraZoomSpeed = settings->cameraZoomSpeed;
    camerafollow->leftWallOffset = settings->leftWallOffset;
    camerafollow->speedToZoom = settings->speedToZoom;
    if (camerafollow->gameCamera) {
        camerafollow->gameCamera->orthographicSize = settings->cameraSize;
        camerafollow->gameCamera->backgroundColor = settings->skyBottom;
    }
}

// The total counts every hit, but a type outside 0 to 3 gets no per-kind count, so the total can
// exceed the sum of the kinds. Coins are not added here; this class only clears and reads
// zombieCoins.
void LevelController::ZombieHit(int type, bool)
{
    if (type >= 0 && type < zombieKinds) ++zombiesHitCounter[static_cast<size_t>(type)];
    ++zombiesHit;
    QuestManager::PotentionallyProgressedInQuest(1, {QT::ZOMBIES_1, QT::ONBOARDING_1});
    // A big zombie advances this quest on top of the two that any hit advances.
    if (type == bigZombie) QuestManager::PotentionallyProgressedInQuest(1, {QT::ZOMBIES_2});
}

void LevelController::ChestHit()
{
    ++chestsHit;
    if (levelUIController) levelUIController->ShowChestsCollected(2.0f);
}

void LevelController::StartTimer()
{
    // A repeated call must not start a second routine, which would set the time back to zero and
    // then count each second twice.
    if (timerStarted) return;
    timerStarted = true;
    StartCoroutine(TimerRoutine());
}

// Counts whole seconds only. The run can end during the wait, and the second check then drops the
// unfinished second: ending after 7.6 seconds leaves the time at 7.
Routine LevelController::TimerRoutine()
{
    time = 0.0f;
    while (!gameLost) {
        co_await WaitSeconds(1.0f);
        if (gameLost) break;
        time += 1.0f;
    }
}

float LevelController::StartX() const { return startPosition ? startPosition->position().x : 0.0f; }
// Without a finish the start stands in for it, which makes the section length 0.
float LevelController::FinishX() const { return finishPosition ? finishPosition->position().x : StartX(); }

float LevelController::CarDistanceFromStart() const
{
    // Only the x offset counts, without its sign: with the start at 10, a car at 4 is 6 away.
    return carController ? std::fabs(carController->transform().position().x - StartX()) : 0.0f;
}

// A run shorter than the first timer second has no average speed rather than infinity.
static float AverageSpeed(float metres, float seconds) { return seconds > 0.0f ? metres * 3.0f / seconds : 0.0f; }

// Reports top speed and distance to the quests, both cut to whole numbers. The distance is the
// car's own position even for a finished section, whose results use the length from start to
// finish.
void LevelController::GameEnded()
{
    if (!carController) return;
    QuestManager::PotentionallySetHighscoreInQuest(static_cast<int>(carController->maxReachedSpeed), {QT::SPEED});
    QuestManager::PotentionallyProgressedInQuest(static_cast<int>(CarDistanceFromStart()),
                                                 {QT::DISTANCE, QT::ONBOARDING_3});
}

void LevelController::GameLost()
{
    // False means the run was already over or has no car, and then nothing is shown or reported.
    if (!SaveLostRun()) return;
    ResultScreenData data = GetResultData();
    end = "lost";
    RunReport::EndRun("lost", data);
    if (levelUIController) levelUIController->ShowGameLostRS(data);
    // After the run's transaction: the ghost has a store connection of its own.
    EndGhost(distance);
}

// Quest reports, best results, statistics and the attempt land together.
bool LevelController::SaveLostRun()
{
    PrefsTransaction save;
    GameEnded();
    if (gameLost || !carController) return false;
    // Set before the car is stopped and results are written, so that anything checking from here
    // on finds the run over.
    gameLost = true;
    carController->StopCar();
    distance = CarDistanceFromStart();
    // 300 units in 60 counted seconds give 300 * 3 / 60 = 15.
    averageSpeed = AverageSpeed(distance, time);
    // Skipping this in the tutorial leaves the bests at the 0 set by Reset, so the differences in
    // the result equal the run's own figures.
    if (!GameDataManager::ShowTutorial()) {
        WriteResultEvent();
        SetBestResultData();
    }
    carIndex = Progress().CarID();
    SetAchievements();
    AddAttempt();
    return true;
}

// Must run before SectionFinished, which uses distance, averageSpeed and carIndex without working
// them out; otherwise they would still hold the values from Reset.
void LevelController::SectionFinished_SaveAllData()
{
    carIndex = Progress().CarID();
    // A finished section counts its full length, however far past the line the car has rolled.
    distance = std::fabs(FinishX() - StartX());
    averageSpeed = AverageSpeed(distance, time);
}

void LevelController::SectionFinished()
{
    const bool ends = !gameLost && carController;
    // Before the run's transaction: the ghost has a store connection of its own.
    if (ends) EndGhost(std::fabs(FinishX() - StartX()));
    // Quest reports, progress, best results and statistics land together.
    PrefsTransaction save;
    GameEnded();
    if (!ends) return;
    // Counts only when the turbo is exactly at its maximum at the moment of finishing.
    if (carController->TurboAmount() == carController->MaxTurboAmount())
        QuestManager::PotentionallyProgressedInQuest(1, {QT::EXTRA_6});
    gameLost = true;
    GameController::justShowMap = true;
    carController->StopCar();
    end = "finished";
    GameDataManager& progress = Progress();
    // Has to be stored before AdvanceProgress moves on: finishing section 3 of level 2 stores 2-3.
    progress.SetLastFinishedLevel(std::to_string(progress.LevelID()) + "-" + std::to_string(progress.SectionID()));

    // The tutorial returns from this branch, so it touches no achievements, best results or
    // progress.
    if (GameDataManager::ShowTutorial()) {
        ResultScreenData data = GetResultData();
        RunReport::EndRun("finished", data);
        if (levelUIController) levelUIController->ShowSectionFinishedRS(data);
        Utilities::PrintEventData("tutorial_event", {{"tutorial_event_tutorial_finished", Utilities::ToText(true)}});
        return;
    }
    SetAchievements();
    WriteResultEvent();
    // Must come before GetResultData, because it loads the bests that the result is compared
    // against.
    SetBestResultData();
    ResultScreenData data = GetResultData();
    RunReport::EndRun("finished", data);
    if (levelUIController) levelUIController->ShowSectionFinishedRS(data);
    // Comes last because the steps above look things up by the current level and section; moving
    // on earlier would show the next section's length and store the bests under it.
    AdvanceProgress();
}

// Sections go from 1 to 3 within a level, and the last level's number equals the car count.
// Finishing 2-2 leads to 2-3, and finishing 2-3 leads to 3-1. Once the game has been finished, a
// replay leaves level and section where they are.
void LevelController::AdvanceProgress()
{
    GameDataManager& progress = Progress();
    Prefs& prefs = Prefs::Current();
    const int level = progress.LevelID();
    const int section = progress.SectionID();
    const int carCount = progress.gameData.carCount;
    const bool finishedBefore = progress.GameFinished();

    int nextLevel = level;
    int nextSection = section;
    if (!finishedBefore) {
        // The successful run is an attempt too, and the event must read the count before it is
        // cleared: two losses and a finish report 3.
        AddAttempt();
        WriteSectionFinishedEvents();
        prefs.SetInt(numberOfAttemptsKEY, 0);
        if (section < 3) {
            nextSection = section + 1;
        } else {
            // The last level has no car to give. With five cars, finishing level 4 unlocks and
            // selects car 4, while finishing level 5 unlocks none.
            if (level != carCount) {
                progress.SetCarID(level);
                progress.UnlockCar(level);
            }
            nextLevel = level + 1;
            nextSection = 1;
        }
    }
    // Reached only from the last section of the last level. With five cars, finishing 5-3 gives
    // level 6, which is not stored as a level but marks the game as finished.
    if (nextLevel == carCount + 1 && !finishedBefore) {
        progress.FinishGame(true);
        GameController::isLevelUp = true;
    } else {
        progress.SetActualSectionID(nextSection);
        progress.SetActualLevelID(nextLevel);
        prefs.SetBool("level" + std::to_string(nextLevel) + "unlocked", true);
    }
    if (progress.GameFinished()) return;
    if (!progress.IsSectionUnlocked(nextLevel, nextSection)) {
        // Section 1 of level 3 uses the key level_3_1unlocked, while the level itself uses
        // level3unlocked. Changing either spelling would lose unlocks already stored.
        prefs.SetBool("level_" + std::to_string(nextLevel) + "_" + std::to_string(nextSection) + "unlocked", true);
        GameController::isLevelUp = true;
    }
}

// The static bests keep the values from before this run even when a new record is stored. With a
// stored best of 200 and a run of 250, the store gets 250 while bestDistance stays 200, so the
// result shows a gain of 50.
void LevelController::SetBestResultData()
{
    GameDataManager& progress = Progress();
    const int level = progress.LevelID();
    const int section = progress.SectionID();
    bestDistance = progress.GetBestDistance(level, section);
    if (distance > bestDistance) progress.SetBestDistance(distance, level, section);
    mostZombiesHit = static_cast<int32_t>(progress.GetMostZombiesHit(level, section));
    if (zombiesHit > mostZombiesHit) progress.SetMostZombiesHit(static_cast<float>(zombiesHit), level, section);
    bestChestsHit = std::trunc(progress.GetBestChestsHit(level, section));
    if (static_cast<float>(chestsHit) > bestChestsHit)
        progress.SetBestChestsHit(static_cast<float>(chestsHit), level, section);
}

ResultScreenData LevelController::GetResultData() const
{
    GameDataManager& progress = Progress();
    const GameData& table = progress.gameData;
    const int level = progress.LevelID();
    ResultScreenData data;
    // The tutorial's course is its own length, not that of the section the progress points at.
    data.sectionLength = GameDataManager::ShowTutorial() ? std::fabs(FinishX() - StartX()) : table.GetSectionDistance(level, progress.SectionID());
    data.bestDistance = bestDistance;
    data.distance = distance;
    data.zombiesHit = zombiesHit;
    data.chestsHit = static_cast<float>(chestsHit);
    data.distanceDiff = distance - bestDistance;
    data.zombiesHitDiff = static_cast<float>(zombiesHit - mostZombiesHit);
    data.chestsHitDiff = static_cast<float>(chestsHit) - bestChestsHit;

    const float m = table.GetCarCoinMultiplier(carIndex);
    // Levels count from 1 and the table from 0. Level 0 wraps round to a huge index, which fails
    // the size check just as a level beyond the table does, and a chest then pays 0.
    const size_t levelIndex = static_cast<size_t>(level - 1);
    const float chestCoinsPerChest = levelIndex < table.chestCoins.size() ? table.chestCoins[levelIndex] : 0.0f;
    // Each kind of coin is cut to a whole number before the sum: 10.9 and 5.9 pay 15, not 16.
    data.distanceCoins = static_cast<int32_t>(distance * table.distanceMultiplier * m);
    data.zombieCoins = static_cast<int32_t>(m * static_cast<float>(zombieCoins));
    data.chestCoins = static_cast<int32_t>(m * static_cast<float>(chestsHit) * chestCoinsPerChest);
    // The tutorial pays a share of amounts already cut to whole numbers, and the result is cut
    // again: 50 distance coins become 17.
    if (GameDataManager::ShowTutorial()) {
        data.distanceCoins = static_cast<int32_t>(static_cast<float>(data.distanceCoins) * 0.35f);
        data.zombieCoins = static_cast<int32_t>(static_cast<float>(data.zombieCoins) * 0.3f);
        data.chestCoins = static_cast<int32_t>(static_cast<float>(data.chestCoins) * 0.6f);
    }
    // Replaces the amount per chest with a flat one, even when this run hit no chest.
    if (hasCollectedAllChestsLevel) data.chestCoins = 100;
    data.totalCoins = data.distanceCoins + data.zombieCoins + data.chestCoins;
    // Being static, the shared total can be written from this const method. The coins are only
    // worked out here; the balance is not touched.
    totalCoins = data.totalCoins;
    return data;
}

// Needs distance and averageSpeed to be final, so both endings call it after those are set.
void LevelController::SetAchievements()
{
    AchievementsManager::SetMaxAvgSpeed(averageSpeed);
    AchievementsManager::SetTotalKilledZombies(zombiesHitCounter);
    AchievementsManager::AddToTotalDistance(distance);
    AchievementsManager::PrintAchievements();
}

void LevelController::AddAttempt()
{
    // Replays of a finished game leave the counter alone.
    if (Progress().GameFinished()) return;
    Prefs& prefs = Prefs::Current();
    prefs.SetInt(numberOfAttemptsKEY, prefs.GetInt(numberOfAttemptsKEY, 0) + 1);
}

void LevelController::WriteResultEvent()
{
    GameDataManager& progress = Progress();
    Prefs& prefs = Prefs::Current();
    // Must be read before the next line overwrites it. The key is not tied to a section, so the
    // comparison is with the last recorded run anywhere: 300 then 250 gives -50, and the first run
    // gives 0.
    float distanceDiff = prefs.HasKey("prevDistance") ? distance - prefs.GetFloat("prevDistance") : 0.0f;
    prefs.SetFloat("prevDistance", distance);
    Utilities::PrintEventData("result_event", {
        {"result_event_sectionNumber", AsText(progress.SectionID())},
        {"result_event_levelNumber", AsText(progress.LevelID())},
        {"result_event_distanceDiff", AsText(distanceDiff)},
        {"result_event_small_zombies", AsText(zombiesHitCounter[0])},
        {"result_event_big_zombies", AsText(zombiesHitCounter[1])},
        {"result_event_large_zombies", AsText(zombiesHitCounter[2])},
    });
}

void LevelController::WriteSectionFinishedEvents()
{
    GameDataManager& progress = Progress();
    const int level = progress.LevelID();
    const int section = progress.SectionID();
    Utilities::PrintEventData("sectionFinishedEvent_lvl" + std::to_string(level) + "_sec" + std::to_string(section),
                              {{"totalUpgrades", AsText(progress.GetTotalUpgrades(progress.CarID()))},
                               {"number_of_attempts", AsText(Prefs::Current().GetInt(numberOfAttemptsKEY, 0))}});
    // A standard exception from gathering or sending these figures is logged and goes no further,
    // so AdvanceProgress still clears the attempts and opens the next section.
    try {
        Utilities::PrintEventData("result_milestone_event", {
            {"levelID", AsText(level)},
            {"sectionID", AsText(section)},
            {"coins", AsText(BalanceManager::coins)},
            {"ach_total_small_zombies", AsText(AchievementsManager::GetTotalKilledZombies(0))},
            {"ach_total_big_zombies", AsText(AchievementsManager::GetTotalKilledZombies(1))},
            {"ach_total_large_zombies", AsText(AchievementsManager::GetTotalKilledZombies(2))},
            {"ach_total_distance", AsText(AchievementsManager::totalDistance)},
            {"ach_max_avg_speed", AsText(AchievementsManager::maxAvgSpeed)},
        });
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

// Like the display calls that follow, does nothing when the scene has no HUD.
void LevelController::UpdateBulletCounter(int bullets)
{
    if (levelUIController) levelUIController->UpdateBulletCounterText(bullets);
}

void LevelController::ShowLowFuelLight()
{
    // Recorded even without a HUD to show the light.
    showingLowFuel = true;
    if (levelUIController) levelUIController->ShowLowFuelLight();
}

void LevelController::ShowLowTurboLight()
{
    if (levelUIController) levelUIController->ShowLowTurboLight();
}

void LevelController::ShowNoFuelText()
{
    if (levelUIController) levelUIController->ShowNoFuelText();
}

void LevelController::ShowNoTurboText()
{
    if (levelUIController) levelUIController->ShowNoTurboText();
}

void LevelController::ShowTooSlowText()
{
    if (levelUIController) levelUIController->ShowTooSlowText();
}

void LevelController::HideTooSlowText()
{
    if (levelUIController) levelUIController->HideTooSlowTexT();
}

void LevelController::SetParallaxBackgroundSprites()
{
    // Needs the level data loaded by SetUpRun; the other parallaxes are not changed here.
    if (parallax) parallax->sprites = levelData.backgroundSprites;
}

// Sends a virtual click to the middle of the button, then fires its handler if the button is among
// the objects hit. The whole hit list is searched, which is why a covering element does not block
// it.
void LevelController::ClickButton(Button* button)
{
    RectTransform* rect = button ? button->gameObject().rectTransform() : nullptr;
    if (!rect || !myVirtualCursor) return;
    const Vector2 centre = rect->TransformPoint(rect->rect().center());
    const std::vector<GameObject*> hits = myVirtualCursor->Klik(centre);
    const bool underPoint = std::find(hits.begin(), hits.end(), &button->gameObject()) != hits.end();
    if (underPoint && button->interactable) button->onClick.Invoke();
}

// Results first, then pause: the first window that is open takes the back key.
void LevelController::OnBackKey()
{
    if (levelUIController) levelUIController->OnBackKey();
}

} // namespace dh
