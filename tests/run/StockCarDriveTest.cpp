// The first level must be drivable by a car nobody has upgraded yet.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/GameDataManager.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneAssets.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "quests/QuestManager.h"
#include "run/LevelController.h"
#include "run/RunReport.h"
#include "vehicle/CarController.h"

using namespace dh;

namespace {

class StockCarDrive : public ::testing::Test {
protected:
    void SetUp() override
    {
        Resources::SetSearchFolders(Resources::DefaultSearchFolders("", ""));
        HeadlessRunner::ResetRuntime();
        SceneAssets::SetRoot(DEADHILLS_SOURCE_ASSETS);
        Prefs::SetCurrent(&prefs);
        prefs.SetInt("showTutorial", 0);
        QuestManager::Clear();
        RunReport::Clear();
        GameController::CreatePersistentObjects();
        GameDataManager::SetTutorial(false);
    }
    void TearDown() override
    {
        HeadlessRunner::ResetRuntime();
        Prefs::SetCurrent(nullptr);
    }

    MemoryPrefs prefs;
    HeadlessRunner runner;
};

TEST_F(StockCarDrive, ClimbsTheHillsOfTheFirstSection)
{
    SceneManager::LoadScene("lvl_1_1");
    runner.Step(3);
    ASSERT_NE(LevelController::I, nullptr);
    ASSERT_NE(LevelController::I->carController, nullptr);
    CarController& car = *LevelController::I->carController;
    const float startX = car.transform().position().x;

    car.GasDown();
    float furthest = startX;
    for (int second = 0; second < 25; ++second) {
        runner.StepSeconds(1.0f);
        furthest = std::max(furthest, car.transform().position().x);
    }
    // A fresh car runs out of fuel around half way; it must not be stopped by a climb first.
    EXPECT_GT(furthest - startX, 100.0f);
    EXPECT_GT(car.transform().position().y, -5.0f) << "the car fell through the road";
}

} // namespace
