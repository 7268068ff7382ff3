#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelData.h"
#include "core/ResultScreenData.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace dh {

class CameraFollow;
class CarController;
class Button;
class LevelMusicController;
class LevelTextController;
class MyVirtualCursor;
class LevelUIController;
class Parallax;
class Transform;
class GameObject;
class GhostRun;
class Finish;

// The run controller of one level section: places the car, counts the run, ends it once
// as a failure or a finished section, pays out through the results and saves progress.
class LevelController : public Component {
public:
    static LevelController* I;

    // Run-wide figures the car, zombies, obstacles, HUD and results share.
    static float distance;
    static float bestDistance;
    static float averageSpeed;
    static float bestChestsHit;
    static int32_t chestsHit;
    static int32_t zombiesHit;
    static int32_t mostZombiesHit;
    static int32_t zombieCoins;
    static bool gameLost;
    static float obstacleWeightsCoef;
    static int32_t carIndex;
    static int32_t totalCoins;
    // The figures of a run not begun yet; the first run controller of a scene calls it
    // when it is created, before any other object of the run starts.
    static void Reset();

    // Set in the scene.
    CameraFollow* camerafollow = nullptr;
    LevelUIController* levelUIController = nullptr;
    LevelMusicController* levelMusicController = nullptr;
    LevelTextController* levelTextController = nullptr;
    MyVirtualCursor* myVirtualCursor = nullptr;
    Parallax* parallax = nullptr;
    std::vector<Parallax*> otherParallaxes;
    Transform* startPosition = nullptr;
    Transform* finishPosition = nullptr;
    std::string levelDataPath;  // "levels/level_3"
    std::vector<GameObject*> snowParticleSystems;
    bool needToAddSantaZombieSkinInList = false;
    bool needToAddSanta2ZombieSkinInList = false;

    // Below the lowest road by this much the car can only be falling into nothing.
    static constexpr float fallDepth = 10.0f;

    // Run state.
    CarController* carController = nullptr;
    // The line the car crossed, closing the section; set by the line itself.
    Finish* crossedFinish = nullptr;
    GhostRun* ghostRun = nullptr;
    LevelData levelData;
    std::vector<int32_t> zombiesHitCounter;
    bool showingLowFuel = false;
    bool hasCollectedAllChestsLevel = false;
    std::string numberOfAttemptsKEY = "sectionFinishedEvent_NOA";
    float time = 0.0f;

    void ReadProperties(PropertyReader& reader) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ZombieHit(int type, bool wasFalling);
    void ChestHit();
    void StartTimer();
    void GameLost();
    void SectionFinished_SaveAllData();
    void SectionFinished();
    void GameEnded();
    void UpdateBulletCounter(int bullets);
    void ShowLowFuelLight();
    void ShowLowTurboLight();
    void ShowNoFuelText();
    void ShowNoTurboText();
    void ShowTooSlowText();
    void HideTooSlowText();
    void SetParallaxBackgroundSprites();
    // Presses a button as a finger on its centre would, even when another element covers it.
    void ClickButton(Button* button);

    ResultScreenData GetResultData() const;
    void SetBestResultData();
    void OnBackKey();

    // The end of the run as the report names it: "finished", "lost" or "" while running.
    const std::string& End() const { return end; }

private:
    void SetUpRun();
    void ApplySectionSettings();
    Routine TimerRoutine();
    void WriteResultEvent();
    bool SaveLostRun();
    void WriteSectionFinishedEvents();
    void SetAchievements();
    void AddAttempt();
    void AdvanceProgress();
    float CarDistanceFromStart() const;
    float StartX() const;
    float FinishX() const;
    void EndRunIfTheCarFell();
    std::optional<float> LowestRoad() const;
    void BeginGhost();
    void EndGhost(float runDistance);

    std::string end;
    bool timerStarted = false;
    std::optional<float> lowestRoad;
};

} // namespace dh
