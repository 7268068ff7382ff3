/*
 * Takes the game through scene changes one frame at a time and checks which scene is active, what
 * the loading bar shows and what the splash does with saved settings. The fixture resets shared
 * state around the tests, StartGame creates the persistent objects, and RunUntil steps the runner
 * while gathering bar fills for later checks. Preferences that pick the scenario are written
 * before StartGame, because start-up can erase them while the tutorial is pending.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "localization/TextManager.h"
#include "platform/log/Log.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/KeyframeAnimation.h"
#include "platform/ui/UIImage.h"
#include "scenes/SceneController.h"
#include "scenes/SceneLoader.h"
#include "scenes/SplashLoader.h"

namespace dh {
namespace {

class SceneLoadingTest : public CoreFixture {
protected:
    void SetUp() override
    {
        CoreFixture::SetUp();
        HeadlessRunner::ResetRuntime();
        TextManager::Reset();
        SceneController::Reset();
        SceneController::InstallRunSceneLoader();
        // A fixed seed keeps whatever is drawn from Random the same from one run to the next.
        Random::InitState(11);
    }
    void TearDown() override
    {
        HeadlessRunner::ResetRuntime();
        SceneController::Reset();
        TextManager::Reset();
        CoreFixture::TearDown();
    }

    void StartGame() { GameController::CreatePersistentObjects(); }

    // A player past the tutorial, on level 2, section 3.
    void PastTheTutorial()
    {
        LeaveTutorial();
        prefs.SetInt("actualStageId", 2);
        prefs.SetInt("actualSectionId", 3);
    }

    // Frames until the named scene is active (at most `seconds`), noting the loading bar.
    bool RunUntil(const std::string& scene, float seconds = 8.0f)
    {
        // The limit counts 60 frames to a second, so the default 8 seconds is 480 steps. The scene
        // is compared after a step, so at least one frame runs even if it is already active.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            runner.Step();
            // The loader is looked up again after every step, since it comes and goes with its
            // scene. Frames without a loader or a bar add no sample.
            if (GameObject* loader = SceneManager::FindObject("Loader")) {
                const UIImage* bar = loader->GetComponent<SceneLoader>()->progressBar;
                if (bar) fills.push_back(bar->fillAmount);
            }
            if (SceneManager::ActiveSceneName() == scene) return true;
        }
        return false;
    }

    HeadlessRunner runner;
    // Grows over successive RunUntil calls until a test clears it.
    std::vector<float> fills;
};

TEST_F(SceneLoadingTest, EachWayPassesItsLoadingScreenAndTheBarNeverDropsOnceStarted)
{
    struct Case {
        const char* target;
        SceneController::LoadingScene way;
        std::string_view loadingScene;
        const char* arrives;
    };
    const Case cases[] = {
        {"lvl_2_1", SceneController::LoadingScene::MenuToGame, SceneController::menuToGameLoadingScene, "lvl_2_1"},
        {"menu", SceneController::LoadingScene::GameToMenu, SceneController::gameToMenuLoadingScene, "menu"},
    };
    for (const Case& c : cases) {
        // gtest wraps the whole body, not each pass, so the loop rebuilds the fixture itself.
        // SetUp thus runs twice before the first case, and TearDown once more after the last.
        SetUp();
        PastTheTutorial();
        StartGame();
        SceneController::LoadScene(c.target, c.way);
        runner.Step();
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.loadingScene) << c.target;
        ASSERT_TRUE(RunUntil(c.arrives)) << c.target << " stuck in " << SceneManager::ActiveSceneName();
        // Samples before the bar first reaches startedFill are left out. From there on each is
        // held against that floor, not against the sample before it.
        const auto started = std::find_if(fills.begin(), fills.end(), [](float f) { return f >= SceneLoader::startedFill; });
        // Needed before the next check: all_of over an empty range is true, so a bar that never
        // started would pass.
        ASSERT_NE(started, fills.end()) << c.target;
        EXPECT_TRUE(std::all_of(started, fills.end(), [](float f) { return f >= SceneLoader::startedFill; })) << c.target;
        EXPECT_FLOAT_EQ(fills.back(), 1.0f) << c.target;
        // The same fixture object serves both cases; old samples would let the first case's bar
        // answer for the second.
        fills.clear();
        TearDown();
    }
}

TEST_F(SceneLoadingTest, PlayGoesThroughTheLoadingScreenEvenFromAPausedRun)
{
    PastTheTutorial();
    StartGame();
    // With game time stopped, the load must still get through, and the level must start with the
    // scale back at 1.
    Time::timeScale = 0.0f;
    GameController::I->PlayGame(2, 1);
    runner.Step(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), SceneController::menuToGameLoadingScene);
    // The title's own animation starts with the screen (StartAnimation).
    EXPECT_TRUE(SceneManager::FindObject("LoadingScreen/Canvas/Logo")->GetComponent<KeyframeAnimation>()->IsPlaying());
    ASSERT_TRUE(RunUntil("lvl_2_1"));
    EXPECT_EQ(Time::timeScale, 1.0f);
}

TEST_F(SceneLoadingTest, ASceneThatCannotLoadGoesOnToTheMenuInstead)
{
    PastTheTutorial();
    StartGame();
    LogCapture log;
    SceneController::LoadScene("lvl_99_9", SceneController::LoadingScene::MenuToGame);
    ASSERT_TRUE(RunUntil("menu"));
    EXPECT_TRUE(log.Contains("scene 'lvl_99_9' cannot be loaded"));
}

TEST_F(SceneLoadingTest, TheSplashStartsTheTutorialOnAFreshInstallAndTheMenuAfterIt)
{
    prefs.SetInt("LastTip", 4);  // erased with the rest while the tutorial is pending
    StartGame();
    prefs.SetInt("writtenByStartUp", 1);  // the start-up's erase was the one; the splash keeps this
    SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil(GameController::tutorialScene));
    EXPECT_FALSE(prefs.HasKey("LastTip"));
    EXPECT_TRUE(prefs.HasKey("writtenByStartUp"));
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, SplashLoader::physicsStep);
    EXPECT_FALSE(TextManager::playText.empty());

    // The second half starts from a reset runtime and controllers, this time with the tutorial
    // behind the player.
    SetUp();
    PastTheTutorial();
    StartGame();
    SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil("menu"));
}

TEST_F(SceneLoadingTest, FrameRateFollowsSystemMemory)
{
    // 3499 and 3500 pin the step: the lower value still gets 30, the upper one already 60.
    for (const auto& [memory, rate] : {std::pair{3072, 30}, {3499, 30}, {3500, 60}, {4096, 60}}) {
        EXPECT_EQ(SplashLoader::FrameRateForMemory(memory), rate) << memory;
    }
}

TEST_F(SceneLoadingTest, TwoLoadingScreensInARowNeverShowTheSameTip)
{
    std::set<std::string> seen;
    std::string previous = SceneLoader::GetRandomTip();
    for (int i = 0; i < 300; ++i) {
        const std::string tip = SceneLoader::GetRandomTip();
        ASSERT_NE(tip, previous) << i;
        // LastTip holds the index of the tip just returned, so the stored number and the text can
        // be compared.
        EXPECT_EQ(TextManager::tips[static_cast<size_t>(prefs.GetInt("LastTip"))], tip);
        seen.insert(tip);
        previous = tip;
    }
    // Equal sizes mean that every tip came up within the 300 draws and that no two share a text.
    EXPECT_EQ(seen.size(), TextManager::tips.size());
}

} // namespace
} // namespace dh
