/*
 * Drives the garage menu with taps, the back key and steps of the runner. It covers the entry
 * after a run, the windows and their order, the fuel check on play and the layout on narrow and
 * wide screens. Static flags, saved values and the screen size are set before OpenMenu, since the
 * menu acts on them as it opens. After a tap the tests step past the slide of a window before they
 * look at it.
 */
#include <algorithm>

#include "menu/MenuFixture.h"
#include "menu/UpgradeBarWideRatioer.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

namespace dh {
namespace {

class MenuControllerTest : public test::MenuFixture {};

// Counts the captured lines that contain fragment. A line with two matches counts once.
long Count(const LogCapture& log, const std::string& fragment)
{
    return std::count_if(log.Lines().begin(), log.Lines().end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

TEST_F(MenuControllerTest, TheEntryRunsOnceWhenBothSetUpsHaveReported)
{
    LogCapture log;
    OpenMenu();
    EXPECT_EQ(Count(log, "isLevelUp:False"), 1);
    EXPECT_EQ(Count(log, "justShowMap:False"), 1);
    // One report more than the set-up needs. The shorter fragment below matches True and False
    // alike, so a second entry would show whatever its value.
    Menu().OnElementInited();
    EXPECT_EQ(Count(log, "isLevelUp:"), 1);
    EXPECT_FALSE(Menu().IsMapShown());
    EXPECT_EQ(Menu().coinText->text, "2 000 <sprite=0>");
    EXPECT_EQ(Menu().stageText->text, TextManager::stageText + " 1-1");
}

TEST_F(MenuControllerTest, AfterARunTheMenuOpensOnTheMapAndConsumesOnlyItsOwnFlag)
{
    struct Case {
        bool levelUp, justShowMap, mapShown, justShowMapAfter;
    };
    // With both flags set, the level-up goes first and leaves justShowMap standing; without it the
    // map uses the flag up. isLevelUp is cleared in each case.
    for (const Case c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{false, false, false, false}}) {
        // A fresh menu for each case, on top of the SetUp and TearDown the framework calls around
        // the test.
        SetUp();
        GameController::isLevelUp = c.levelUp;
        GameController::justShowMap = c.justShowMap;
        OpenMenu();
        EXPECT_EQ(Menu().IsMapShown(), c.mapShown) << c.levelUp << c.justShowMap;
        EXPECT_EQ(GameController::justShowMap, c.justShowMapAfter) << c.levelUp << c.justShowMap;
        EXPECT_FALSE(GameController::isLevelUp);
        TearDown();
    }
}

TEST_F(MenuControllerTest, TheBackKeyTogglesTheQuitWindowAndClosesWhatIsOnTop)
{
    // The map's first-visit onboarding holds the key on the map; the map's tests cover it.
    prefs.SetInt("completedMapTutorial", 1);
    OpenMenu();
    Back();
    runner.StepSeconds(0.5f);
    EXPECT_TRUE(Shown(Menu().quitWindow));
    Back();
    runner.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(Menu().quitWindow));

    // While the upgrade window slides in the key does nothing; once it is in place it
    // closes the open card and the window.
    Tap("Upgrade_Engine");
    runner.StepSeconds(0.5f);
    // Half a second after the tap the window is still moving, so the card must stay open. The same
    // key works after another half second.
    Back();
    EXPECT_EQ(Panel().activeUpgrade, static_cast<int>(CarUpgrade::Engine));
    runner.StepSeconds(0.5f);
    Back();
    EXPECT_EQ(Panel().activeUpgrade, -1);
    runner.StepSeconds(0.6f);
    EXPECT_FALSE(Shown(Window().window));
    // One press closes one layer: the key that closed the upgrade window must not open the quit
    // window too.
    EXPECT_FALSE(Shown(Menu().quitWindow));

    // On the map it leaves the map.
    Tap("mapBtn");
    runner.StepSeconds(0.6f);
    ASSERT_TRUE(Menu().IsMapShown());
    Back();
    runner.StepSeconds(0.6f);
    EXPECT_FALSE(Menu().IsMapShown());
}

TEST_F(MenuControllerTest, PlayTakesTheSectionsFuelAndStartsTheRunOnlyWhenTheTankHoldsIt)
{
    SceneController::InstallRunSceneLoader();
    prefs.SetBool("FuelOnboardingCompleted", true);
    OpenMenu();
    const int cost = GameDataManager::I->GetCurrentLevelFuelCost();
    // One unit short: the tap must neither start the run nor take any fuel.
    GameDataManager::I->SetCurrentFuel(cost - 1);
    Tap("playBtn");
    runner.StepSeconds(1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "menu");
    EXPECT_EQ(GameDataManager::I->CurrentFuel(), cost - 1);
    // The fuel window took over; closing it brings the play button back.
    Back();
    runner.StepSeconds(1.0f);

    // Exactly the cost is enough. The tank is read straight after the tap, because the fuel is
    // taken then and not when the scene changes.
    GameDataManager::I->SetCurrentFuel(cost);
    Tap("playBtn");
    EXPECT_EQ(GameDataManager::I->CurrentFuel(), 0);
    runner.StepSeconds(1.0f);
    EXPECT_EQ(SceneController::sceneToLoad, "lvl_1_1");
}

TEST_F(MenuControllerTest, A16To10ScreenGetsTheNarrowLayoutAnd16To9DoesNot)
{
    // Narrow is a band and not just an upper limit: 1.333 and 1.6 are inside, 1.3 and 1.778 are
    // outside.
    EXPECT_TRUE(MenuController::IsNarrowScreen(1.6f));
    EXPECT_TRUE(MenuController::IsNarrowScreen(4.0f / 3.0f));
    EXPECT_FALSE(MenuController::IsNarrowScreen(16.0f / 9.0f));
    EXPECT_FALSE(MenuController::IsNarrowScreen(1.3f));

    OpenMenu();
    // Plain numbers are kept here, because the first menu is torn down before the second one is
    // measured.
    const float wideGround = Menu().carGround->anchoredPosition.y;
    const float wideCar = GarageCar().gameObject().rectTransform()->anchoredPosition.y;
    TearDown();
    SetUp();
    // Set after SetUp, so that nothing done there can replace it, and before OpenMenu, which lays
    // the menu out.
    Screen::width = 1600;
    Screen::height = 1000;
    OpenMenu();
    EXPECT_FLOAT_EQ(Menu().carGround->anchoredPosition.y, wideGround - 100.0f);
    EXPECT_FLOAT_EQ(GarageCar().gameObject().rectTransform()->anchoredPosition.y, wideCar - 100.0f);
    EXPECT_FLOAT_EQ(Menu().windowCanvasScaler->matchWidthOrHeight, 0.0f);
    EXPECT_FLOAT_EQ(Menu().topBottomAndBottomBarCanvas->matchWidthOrHeight, 0.1f);
}

TEST_F(MenuControllerTest, ATwoToOneScreenWidensTheUpgradeBarBy180OnEachSide)
{
    EXPECT_EQ(UpgradeBarWideRatioer::SideMargin(2.0f), 180);
    EXPECT_EQ(UpgradeBarWideRatioer::SideMargin(16.0f / 9.0f), 0);
    // 2160 by 1080 is exactly 2.0, the ratio for which SideMargin gives 180 above.
    Screen::width = 2160;
    Screen::height = 1080;
    OpenMenu();
    const auto* bar = Panel().gameObject().GetComponent<HorizontalLayoutGroup>();
    EXPECT_FLOAT_EQ(bar->paddingLeft, 180.0f);
    EXPECT_FLOAT_EQ(bar->paddingRight, 180.0f);
}

TEST_F(MenuControllerTest, TheNotEnoughCoinsWindowHidesTheUpgradeWindowAndBringsItBack)
{
    // Ten coins, too few for the upgrade, so the buy button opens the other window and takes
    // nothing.
    OpenMenu(10);
    Tap("Upgrade_Turbo");
    runner.StepSeconds(1.0f);
    Tap("buyButton");
    runner.StepSeconds(0.6f);
    EXPECT_TRUE(Menu().notEnougBalanceWindowVisible);
    EXPECT_FALSE(Window().visible);
    // The menu remembers which window it hid; closing the message uses this to bring the right one
    // back.
    EXPECT_EQ(Menu().GetLastOpenedWindow(), MenuController::ReopenableWindowIdentifier::Upgrade);
    EXPECT_EQ(Menu().notEnoughBalanceText->text, TextManager::NEW_PROMPT_1);
    Tap("notEnoughBalanceCloseBtn");
    runner.StepSeconds(0.6f);
    EXPECT_TRUE(Window().visible);
    EXPECT_TRUE(Shown(Window().window));
    EXPECT_EQ(BalanceManager::coins, 10);
}

TEST_F(MenuControllerTest, HaxRaisesEveryLevelAndFinishesTheGame)
{
    OpenMenu();
    Menu().HAX();
    EXPECT_EQ(BalanceManager::coins, 2000 + MenuController::haxCoins);
    // Levels count from 1, so the last one equals carCount, while the last car, counted from 0, is
    // carCount - 1.
    EXPECT_EQ(GameDataManager::I->LevelID(), GameDataManager::I->gameData.carCount);
    EXPECT_TRUE(GameDataManager::I->GameFinished());
    EXPECT_TRUE(GarageCar().gameObject().activeSelf());
    EXPECT_EQ(GameDataManager::I->CarID(), GameDataManager::I->gameData.carCount - 1);
}

} // namespace
} // namespace dh
