#include "menu/MenuFixture.h"

#include "platform/ui/Button.h"
#include "tutorial/TutorialManager.h"

using namespace dh;
using namespace dh::test;

namespace {

// The first garage visit on the real menu: a fresh install back from the tutorial run.
class TutorialManagerTest : public MenuFixture {
protected:
    void OpenTutorialGarage()
    {
        SceneController::InstallRunSceneLoader();
        GameController::CreatePersistentObjects();
        BalanceManager::AddCoins(70);  // what the tutorial run paid
        SceneManager::LoadScene("menu");
        for (int frame = 0; frame < 30 && !Entered(); ++frame) runner.Step();
        ASSERT_TRUE(Entered());
        runner.StepSeconds(2.5f);
        Tap("tutorialGarageBtn");
        runner.StepSeconds(1.0f);
    }

    TutorialManager& Tutorial() { return *TutorialManager::I; }
    RectTransform* Rect(Component* c) { return c->gameObject().rectTransform(); }
    RectTransform* FuelCard() { return Rect(&Card(CarUpgrade::Fuel)); }
    RectTransform* BuyButton() { return Rect(Window().buyButton); }
    RectTransform* PlayButton() { return Rect(Menu().playBtn); }
};

TEST_F(TutorialManagerTest, EachStepBouncesWhatComesNextAndStopsTheBounceBefore)
{
    OpenTutorialGarage();
    EXPECT_TRUE(Tutorial().IsBouncing(FuelCard()));
    EXPECT_EQ(Tutorial().Lit(), FuelCard());
    EXPECT_FALSE(Menu().playBtn->interactable);
    EXPECT_FALSE(Menu().mapBtn->interactable);
    const Vector2 buyRest = BuyButton()->anchoredPosition;
    const Vector2 playRest = PlayButton()->anchoredPosition;

    Tap("Upgrade_Fuel");
    runner.StepSeconds(0.7f);
    EXPECT_FALSE(Tutorial().IsBouncing(FuelCard()));
    EXPECT_TRUE(Tutorial().IsBouncing(BuyButton()));
    EXPECT_FALSE(Window().closeButton->gameObject().activeSelf()) << "no way out but buying";

    // Bought mid-hop: the buy button stops back at its place, Play drops 5 and hops.
    runner.StepSeconds(0.5f);
    ASSERT_NE(BuyButton()->anchoredPosition.y, buyRest.y);
    Tap("buyButton");
    EXPECT_EQ(Level(CarUpgrade::Fuel), 1);
    EXPECT_FALSE(Tutorial().IsBouncing(BuyButton()));
    EXPECT_FLOAT_EQ(BuyButton()->anchoredPosition.y, buyRest.y);
    EXPECT_TRUE(Tutorial().IsBouncing(PlayButton()));
    EXPECT_NEAR(PlayButton()->anchoredPosition.y, playRest.y - TutorialManager::playButtonDrop, 1.0f);
    EXPECT_TRUE(Menu().playBtn->interactable);
    EXPECT_EQ(Tutorial().Lit(), Menu().playBtnBg);
    runner.StepSeconds(1.0f);
    EXPECT_FALSE(Window().visible);

    Tap("playBtn");
    EXPECT_FALSE(GameDataManager::ShowTutorial());
    EXPECT_FALSE(prefs.GetBool("showTutorial", true));
    runner.StepSeconds(2.0f);
    EXPECT_EQ(SceneController::sceneToLoad, "lvl_1_1");
}

// The garage lies dark but for the spotlight: the other cards, the map and the settings
// take no touch, and the Fuel card does.
TEST_F(TutorialManagerTest, OnlyWhatTheSpotlightShowsTakesATouch)
{
    OpenTutorialGarage();
    for (const char* elsewhere : {"Upgrade_Engine", "mapBtn", "settingsBtn", "playBtn"}) Tap(elsewhere);
    runner.StepSeconds(1.0f);
    EXPECT_FALSE(Window().visible);
    EXPECT_FALSE(Menu().IsMapShown());
    EXPECT_FALSE(Shown(Menu().settingsWindow));
    EXPECT_TRUE(GameDataManager::ShowTutorial());
    Tap("Upgrade_Fuel");
    runner.StepSeconds(1.0f);
    EXPECT_TRUE(Window().visible);
    EXPECT_EQ(Window().carUpgrade, CarUpgrade::Fuel);
}

} // namespace
