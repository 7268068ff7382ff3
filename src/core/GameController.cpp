#include "core/GameController.h"

#include <algorithm>

#include "core/AchievementsManager.h"
#include "core/BalanceManager.h"
#include "core/GameDataManager.h"
#include "core/SavedProgressCheck.h"
#include "core/SoundManager.h"
#include "fuel/NotificationsObject.h"
#include "pass/SteelPassManager.h"
#include "platform/app/AppRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/store/PrefsTransaction.h"
#include "quests/QuestManager.h"
#include "shop/StoreController.h"

namespace dh {

DH_REGISTER_COMPONENT(GameController);

GameController* GameController::I = nullptr;
bool GameController::isLevelUp = false;
bool GameController::justShowMap = false;
std::function<void(const std::string&)> GameController::loadRunScene;

namespace {
// The comma expression registers the step while this constant is initialised. Inside the step the
// reset comes first: GameDataManager::Reset puts showTutorial back to true, which would overwrite
// a loaded value.
const bool persistentObjectsAtStartUp = (AppRunner::AddStartUpStep([] {
                                             GameController::ResetSharedState();
                                             GameController::CreatePersistentObjects();
                                         }),
                                         true);
} // namespace

void GameController::Reset()
{
    isLevelUp = false;
    justShowMap = false;
}

void GameController::ResetSharedState()
{
    Reset();
    GameDataManager::Reset();
    BalanceManager::Reset();
    SoundManager::Reset();
    AchievementsManager::Reset();
    QuestManager::Clear();
    StoreController::Reset();
    SteelPassManager::Reset();
}

GameObject& GameController::CreatePersistentObjects()
{
    GameObject& object = GameObject::Create("GameController");
    // The progress store comes first: the start-up sequence reads it.
    object.AddComponent<GameDataManager>();
    object.AddComponent<QuestManager>();
    object.AddComponent<GameController>();
    // Handles the notification that opened the game, once per start.
    object.AddComponent<NotificationsObject>();
    return object;
}

void GameController::Awake()
{
    if (!I) {
        I = this;
        GameObject::DontDestroyOnLoad(gameObject().root());
    }
    RunStartUp();
}

void GameController::OnDestroy()
{
    // A duplicate being destroyed must not clear the pointer to the instance in use.
    if (I == this) I = nullptr;
}

// One transaction: a stop half-way through the start-up's migrations keeps the old save whole.
void GameController::RunStartUp()
{
    PrefsTransaction startUp;
    if (GameDataManager::I) {
        // Repairs come before LoadGameData because loading copies stored values into members; a
        // later repair would change the store alone.
        SavedProgressCheck::Run(Prefs::Current(), *GameDataManager::I);
        GameDataManager::I->LoadGameData();
    } else {
        Log::Error("GameController: no GameDataManager, progress not loaded");
    }
    if (QuestManager::I) QuestManager::I->LoadQuests();
    else Log::Error("GameController: no QuestManager, quests not loaded");
    BalanceManager::LoadBalance();
    SoundManager::LoadSoundSettings();
    SteelPassManager::LoadData();
    AchievementsManager::LoadAchievments();
    ApplyTutorialCoinFloor();
}

// Every start of the tutorial phase begins from an erased store; the floor gives the
// guided garage visit something to spend. The balance is saved with its next change.
void GameController::ApplyTutorialCoinFloor()
{
    const int floor = TutorialCoinFloor();
    // The floor raises a balance and never lowers it: with a floor of 50, 30 coins become 50 and
    // 80 stay 80.
    if (!GameDataManager::ShowTutorial() || BalanceManager::coins >= floor) return;
    BalanceManager::coins = floor;
    // Back at level 0, the next Fuel step is the one whose price TutorialCoinFloor took into
    // account.
    if (GameDataManager::I) GameDataManager::I->ResetUpgradeLevels();
}

int GameController::TutorialCoinFloor()
{
    const GameDataManager* progress = GameDataManager::I;
    if (!progress) return tutorialCoinFloor;
    return std::max(tutorialCoinFloor, progress->gameData.GetUpgradePrice(progress->CarID(), CarUpgrade::Fuel, 0));
}

// Level 2, section 3 gives "lvl_2_3".
std::string GameController::SectionSceneName(int levelID, int sectionID)
{
    return "lvl_" + std::to_string(levelID) + "_" + std::to_string(sectionID);
}

std::string GameController::CurrentSectionScene()
{
    const GameDataManager* progress = GameDataManager::I;
    if (GameDataManager::ShowTutorial() || !progress) return tutorialScene;
    return SectionSceneName(progress->LevelID(), progress->SectionID());
}

void GameController::PlayGame() { PlayGame(CurrentSectionScene()); }

void GameController::PlayGame(int levelID, int sectionID) { PlayGame(SectionSceneName(levelID, sectionID)); }

void GameController::PlayGame(const std::string& levelName)
{
    isLevelUp = false;
    // Without the scene switcher (tests, tools) the section scene loads directly.
    if (loadRunScene) loadRunScene(levelName);
    else SceneManager::LoadScene(levelName);
}

void GameController::ResetGameData()
{
    // Spans both resets, so progress and steel pass change together;
    // GameDataManager::ResetGameData opens its own transaction inside this one.
    PrefsTransaction reset;
    if (GameDataManager::I) GameDataManager::I->ResetGameData();
    SteelPassManager::ResetSteelPassData();
}

} // namespace dh
