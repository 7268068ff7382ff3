/*
 * Checks that the menu and run controllers write the current language's texts into the labels
 * bound to them. Labels start with a marker text, so a label the controller leaves alone can be
 * told from one it has filled. The language is chosen through TextManager first, and the
 * controller's SetTexts or Init then copies the texts over.
 */
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "localization/LevelTextController.h"
#include "localization/LocalizationFixture.h"
#include "localization/MenuTextController.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace dh {
namespace {

class TextBindingTest : public test::LocalizationFixture {
protected:
    void SetUp() override
    {
        LocalizationFixture::SetUp();
        HeadlessRunner::ResetRuntime();
    }
    void TearDown() override
    {
        // The scene objects go first, then the static tutorial flag returns to true for later
        // tests, and the base class removes the store last, so both earlier steps still run with
        // it installed.
        HeadlessRunner::ResetRuntime();
        GameDataManager::SetTutorial(true);
        LocalizationFixture::TearDown();
    }
    Text* Label(const char* name)
    {
        GameObject& object = GameObject::Create(name);
        Text& text = object.AddComponent<Text>();
        text.text = "as authored";
        return &text;
    }
};

TEST_F(TextBindingTest, MenuCaptionsFollowEveryLanguageChangeAndTellTheWindows)
{
    GameObject& menu = GameObject::Create("Menu");
    auto& controller = menu.AddComponent<MenuTextController>();
    controller.playText = Label("Play");
    controller.mapStageTexts = {Label("Card1"), Label("Card2"), Label("Card3")};
    controller.fuelUpgrade_windowDesc1 = Label("Desc1");
    controller.notEnoughCashText = Label("NotEnoughCash");
    int told = 0;
    MenuTextController::OnLanguageChange.AddListener([&told] { ++told; });

    TextManager::ChangeLanguage(6);
    controller.SetTexts();
    EXPECT_EQ(controller.playText->text, "ИГРАТЬ");
    EXPECT_EQ(controller.mapStageTexts[2]->text, "ЭТАП 3");
    EXPECT_EQ(controller.fuelUpgrade_windowDesc1->text, "ПОЛУЧИ 25 ТОПЛИВА");
    TextManager::ChangeLanguage(0);
    controller.SetTexts();
    EXPECT_EQ(controller.mapStageTexts[0]->text, "STAGE 1");
    EXPECT_EQ(controller.fuelUpgrade_windowDesc1->text, "GET 25 FUEL");
    // This label is bound but keeps its marker text through both rounds, so SetTexts is expected
    // not to write to it.
    EXPECT_EQ(controller.notEnoughCashText->text, "as authored");
    EXPECT_EQ(told, 2);
    EXPECT_EQ(MenuTextController::I, &controller);
}

TEST_F(TextBindingTest, RunCaptionsSetTheTutorialOnesOnlyInTheTutorial)
{
    TextManager::ChangeLanguage(7);
    // Each round makes a new HUD with new labels, so the second round starts from the marker text
    // again and cannot pass or fail on what the first one wrote.
    for (const bool tutorial : {true, false}) {
        GameDataManager::SetTutorial(tutorial);
        GameObject& hud = GameObject::Create("HUD");
        auto& controller = hud.AddComponent<LevelTextController>();
        controller.pauseText = Label("Pause");
        controller.introText = Label("Intro");
        controller.chestsHitText = Label("Chests");
        controller.Init();
        EXPECT_EQ(controller.pauseText->text, "DURAKLAT");
        EXPECT_EQ(controller.chestsHitText->text, "Sandıklar");
        // Compares two truths: in the tutorial the intro label must have changed, and outside it
        // the label must still hold its marker text.
        EXPECT_EQ(controller.introText->text == "as authored", !tutorial);
    }
}

} // namespace
} // namespace dh
