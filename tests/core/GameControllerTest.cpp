#include "CoreFixture.h"

#include "platform/loop/GameLoop.h"
#include "platform/scene/SceneCatalog.h"

#include <algorithm>

using namespace dh;

namespace {

class GameControllerTest : public CoreFixture {
protected:
    void SetUp() override
    {
        // The base set-up clears loadRunScene, so the recording hook must be installed after it.
        CoreFixture::SetUp();
        GameController::loadRunScene = [this](const std::string& name) { loaded.push_back(name); };
    }
    std::vector<std::string> loaded;
};

// The floor is 50, or the first Fuel step when that costs more: the guided garage visit
// must be able to buy it whatever the tutorial run earned.
TEST_F(GameControllerTest, TutorialStartGetsACoinFloorThatBuysTheFirstFuelStepAndNoUpgrades)
{
    GameController::CreatePersistentObjects();
    const int firstFuelStep = GameDataManager::I->gameData.GetUpgradePrice(0, CarUpgrade::Fuel, 0);
    EXPECT_EQ(BalanceManager::coins, std::max(50, firstFuelStep));
    EXPECT_EQ(GameDataManager::I->GetTotalUpgrades(0), 0);
    EXPECT_EQ(prefs.GetIntArray("car11"), std::vector<int>(8, 0));
    // Saved with the next change, not at once.
    EXPECT_FALSE(prefs.HasKey("coins"));
}

TEST_F(GameControllerTest, TutorialFloorLeavesARicherBalanceAlone)
{
    GameDataManager progress{AuthoredTable()};
    GameDataManager::I = &progress;
    BalanceManager::coins = 80;
    progress.IncreaseCarUpdateLevel(0, CarUpgrade::Fuel, 2);
    GameObject::Create("Controller").AddComponent<GameController>();
    EXPECT_EQ(BalanceManager::coins, 80);
    EXPECT_EQ(progress.GetCarUpgradeLevel(0, CarUpgrade::Fuel), 2);
    GameDataManager::I = nullptr;
}

TEST_F(GameControllerTest, StartUpLoadsProgressBalanceAndStatistics)
{
    // Without this key the start would count as a tutorial phase, which erases the store, and the
    // values below would be lost.
    prefs.SetBool("showTutorial", false);
    prefs.SetInt("coins", 1234);
    prefs.SetInt("gems", 56);
    prefs.SetInt("actualStageId", 3);
    prefs.SetFloat("achievement_totalDistance", 4321.5f);
    prefs.SetFloat("musicVolume", 0.25f);
    GameController::CreatePersistentObjects();
    EXPECT_FALSE(GameDataManager::ShowTutorial());
    EXPECT_EQ(GameDataManager::I->LevelID(), 3);
    EXPECT_EQ(BalanceManager::coins, 1234);
    EXPECT_EQ(BalanceManager::gems, 56);
    EXPECT_EQ(AchievementsManager::totalDistance, 4321.5f);
    EXPECT_EQ(SoundManager::MusicVolume(), 0.25f);
}

TEST_F(GameControllerTest, PlayGameNamesTheSectionSceneOrTheTutorial)
{
    GameController::CreatePersistentObjects();
    GameController& controller = *GameController::I;
    GameDataManager::I->SetActualLevelID(4);
    GameDataManager::I->SetActualSectionID(2);
    GameController::isLevelUp = true;
    // The tutorial is still on, so the chosen level 4 and section 2 are ignored. The same call
    // after SetTutorial(false) asks for lvl_4_2.
    controller.PlayGame();
    EXPECT_FALSE(GameController::isLevelUp);
    GameDataManager::SetTutorial(false);
    controller.PlayGame();
    // Explicit numbers override the stored selection for this request, and a plain name is passed
    // on unchanged.
    controller.PlayGame(7, 3);
    controller.PlayGame("menu");
    EXPECT_EQ(loaded, (std::vector<std::string>{"lvl_tutorial", "lvl_4_2", "lvl_7_3", "menu"}));
}

TEST_F(GameControllerTest, WithoutLoadingScreensTheSectionSceneLoadsDirectly)
{
    SceneCatalog::Register("lvl_40_2", [](Scene& scene) { scene.CreateRoot("Track"); });
    GameController::loadRunScene = nullptr;
    GameController::CreatePersistentObjects();
    GameController::I->PlayGame(40, 2);
    // The load is checked after one frame has run, since a requested scene change is carried out
    // by the loop.
    GameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(SceneManager::ActiveScene().name, "lvl_40_2");
    EXPECT_NE(SceneManager::ActiveScene().Find("Track"), nullptr);
    EXPECT_NE(GameController::I, nullptr);
}

TEST_F(GameControllerTest, PersistentObjectsSurviveASceneChangeAndKeepTheFirstInstance)
{
    GameObject& persistent = GameController::CreatePersistentObjects();
    GameController* first = GameController::I;
    GameDataManager* firstProgress = GameDataManager::I;
    EXPECT_EQ(&persistent.scene(), &SceneManager::PersistentScene());
    SceneManager::ReplaceActiveScene("menu");
    // A second call, as after returning to the menu, must not replace the instances that survived
    // the scene change.
    GameController::CreatePersistentObjects();
    EXPECT_EQ(GameController::I, first);
    EXPECT_EQ(GameDataManager::I, firstProgress);
    SceneManager::ReplaceActiveScene("lvl_1_1");
    EXPECT_EQ(GameController::I, first);
    EXPECT_EQ(first->gameObject().name, "GameController");
}

TEST_F(GameControllerTest, ResetGameDataResetsProgress)
{
    GameController::CreatePersistentObjects();
    GameDataManager::I->SetActualLevelID(6);
    GameController::I->ResetGameData();
    EXPECT_EQ(GameDataManager::I->LevelID(), 1);
}

} // namespace
