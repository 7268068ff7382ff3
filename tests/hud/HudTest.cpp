/*
 * Loads sections through the fixture and works the HUD by fingers, taps, buttons and direct calls,
 * then reads the car, the volumes, the time scale and the widgets to see what came of it. Step
 * advances by frames and Seconds by time, so a check placed between two waits pins down when a
 * fade or slide starts and ends. Several tests write preferences, upgrades, language or screen
 * size before loading, because the HUD takes them up as the section loads. Some of the state is
 * static, such as the tutorial flag and the time scale, so it is not tied to one HUD object.
 */
#include "hud/HudFixture.h"

#include "core/GameData.h"
#include "core/SoundManager.h"
#include "hud/DashboardController.h"
#include "hud/DriveButton.h"
#include "localization/TextManager.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"

using namespace dh;
using namespace dh::test;

namespace {

class HudTest : public HudFixture {};

TEST_F(HudTest, TwoFingersHoldGasAndLeanAtOnceAndAKeyLetGoKeepsTheFingerDown)
{
    LoadSection(1, 1);
    Seconds(1.5f);  // on its wheels: leaning works from here
    CarController& car = Car();
    FingerDown(0, *Hud().gasButton);
    FingerDown(1, *Hud().turnLeftButton);
    Step(1);
    // Direction 1 is driving on the gas and 0 is none. For torqueDirection, 1 leans left and -1
    // right.
    EXPECT_EQ(car.direction, 1);
    EXPECT_EQ(car.torqueDirection, 1);

    // The keyboard presses the same gas button; letting go of the key keeps the finger's hold.
    Input::PressButton("gas");
    Input::ReleaseButton("gas");
    EXPECT_TRUE(Hud().gasButton->IsHeld());
    EXPECT_EQ(car.direction, 1);

    // Right pressed over left, then let go: the left finger still leans left.
    FingerDown(2, *Hud().turnRightButton);
    Step(1);
    EXPECT_EQ(car.torqueDirection, -1);
    FingerUp(2, *Hud().turnRightButton);
    Step(1);
    EXPECT_EQ(car.torqueDirection, 1);

    FingerUp(0, *Hud().gasButton);
    FingerUp(1, *Hud().turnLeftButton);
    Step(1);
    EXPECT_EQ(car.direction, 0);
    EXPECT_EQ(car.torqueDirection, 0);
    EXPECT_FALSE(Hud().gasButton->IsHeld());
}

// The turbo cancels the gas while it burns; the finger still on the gas drives on after.
TEST_F(HudTest, LettingGoOfTheTurboWithTheGasStillHeldDrivesOn)
{
    // Bought before the section loads, since a car without the turbo upgrade has no active turbo
    // button to press.
    GameDataManager::I->IncreaseCarUpdateLevel(0, CarUpgrade::Turbo, 1);
    LoadSection(1, 1);
    Seconds(1.5f);
    FingerDown(0, *Hud().gasButton);
    Step(1);
    FingerDown(1, *Hud().turboButton);
    Step(1);
    EXPECT_EQ(Car().direction, 0);
    FingerUp(1, *Hud().turboButton);
    Step(1);
    EXPECT_EQ(Car().direction, 1);
    FingerUp(0, *Hud().gasButton);
    // Pressed and let go with no step between them, after the gas finger has left. The turbo's
    // release has to look at whether the gas is held now, not at whether it was held earlier.
    FingerDown(1, *Hud().turboButton);
    FingerUp(1, *Hud().turboButton);
    Step(2);
    EXPECT_EQ(Car().direction, 0) << "no gas held, none resumed";
}

TEST_F(HudTest, BannerRepeatsAndFadesByKindAndNeverShowsAfterTheRun)
{
    LoadSection(1, 1);
    LevelUIController& hud = Hud();
    GameObject& mask = hud.warningMask->gameObject();

    hud.ShowNoTurboText();
    // ShownWarning gives 0 for no banner, 1 for fuel, 2 for turbo and 3 for too slow.
    EXPECT_EQ(hud.ShownWarning(), 2);
    EXPECT_EQ(hud.warningText->text, "OUT OF TURBO!");
    hud.ShowNoFuelText();  // another banner while one shows: nothing
    EXPECT_EQ(hud.ShownWarning(), 2);
    Seconds(1.9f);
    EXPECT_TRUE(mask.activeSelf()) << "the turbo banner is still fading";
    // Together with the wait above this makes 2.5 s, so the end of the fade must fall between 1.9
    // and 2.5 s.
    Seconds(0.6f);
    EXPECT_FALSE(mask.activeSelf()) << "the turbo banner is gone 1.5 s after it came in";
    EXPECT_EQ(hud.ShownWarning(), 0);

    hud.ShowNoFuelText();
    EXPECT_TRUE(hud.warningIconFuel->activeSelf());
    EXPECT_FALSE(hud.warningIconTurbo->activeSelf());
    Seconds(1.0f);
    hud.ShowNoFuelText();  // a repeat while it shows changes nothing
    // Six seconds in all since the fuel banner came up, well past the time in which the turbo
    // banner had gone.
    Seconds(5.0f);
    EXPECT_TRUE(mask.activeSelf()) << "the fuel banner stays up";
    EXPECT_FLOAT_EQ(hud.warningText->color.a, 1.0f);

    LevelController::gameLost = true;
    LevelUIController& again = Hud();
    // The banner showing is the fuel one, so hiding the too slow one must leave it alone: the hide
    // acts on its own kind only.
    again.HideTooSlowTexT();
    EXPECT_EQ(again.ShownWarning(), 1);
    again.ShowTooSlowText();
    EXPECT_EQ(again.ShownWarning(), 1) << "no new warning once the run is over";
}

TEST_F(HudTest, TooSlowBannerEndsAtOnceWhenHidden)
{
    LoadSection(1, 1);
    Hud().ShowTooSlowText();
    EXPECT_EQ(Hud().ShownWarning(), 3);
    Hud().HideTooSlowTexT();
    // Half a second is enough for the fade out after the hide. The turbo banner, left to itself,
    // was still active after 1.9 s.
    Seconds(0.5f);
    EXPECT_EQ(Hud().ShownWarning(), 0);
    EXPECT_FALSE(Hud().warningMask->gameObject().activeSelf());
}

TEST_F(HudTest, LightsTurnOnOnce)
{
    LoadSection(1, 1);
    CanvasGroup& light = *Hud().warningLightFuel;
    Hud().ShowLowFuelLight();
    Seconds(0.25f);
    // Read 0.25 s into the fade, to show below that it was under way when the second call came.
    const float half = light.alpha;
    Hud().ShowLowFuelLight();  // lit already: the fade goes on as it was
    Seconds(0.3f);
    EXPECT_GT(half, 0.2f);
    // The whole fade has had 0.55 s. Had the second call started it again from dark, only 0.3 s
    // would have been left to reach full light.
    EXPECT_FLOAT_EQ(light.alpha, 1.0f);
    EXPECT_FLOAT_EQ(Hud().warningLightTurbo->alpha, 0.0f);
}

TEST_F(HudTest, FourByThreeScreensMatchTheWidth)
{
    struct Case {
        int width, height;
        float match;
    };
    // 1440 by 1080 is 4:3 and matches the width (0); 16:9 and 2:1 match the height (1).
    for (const Case c : {Case{1440, 1080, 0.0f}, Case{1920, 1080, 1.0f}, Case{2160, 1080, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Every size gets a fresh fixture. The framework has called SetUp once already and calls
        // TearDown once more at the end, so both must bear being repeated.
        SetUp();
        // Set after SetUp and before the load, so that the canvas scaler is set up for this size.
        Screen::width = c.width;
        Screen::height = c.height;
        LoadSection(1, 1);
        EXPECT_FLOAT_EQ(Hud().uiCanvasScaler->matchWidthOrHeight, c.match);
        TearDown();
    }
}

TEST_F(HudTest, SectionTwoBarStartsAtTheFirstMarkAndMovesOnlyAcrossItsSpan)
{
    LoadSection(1, 2);
    LevelUIController& hud = Hud();
    const GameData& table = GameDataManager::I->gameData;
    const float W = hud.distanceBarLength;
    const float D = table.GetLevelDistance(1);
    // Metres are scaled to bar units by W / D. With a bar of 300, a level of 1000 m and a first
    // section of 200 m, the first mark would be at 60.
    const float mark0 = W / D * table.GetSectionDistance(1, 1);
    // Marks add up: the second is the first plus the second section's own share of the bar, since
    // section distances are lengths and not positions.
    const float mark1 = mark0 + W / D * table.GetSectionDistance(1, 2);
    ASSERT_GT(W, 100.0f);
    EXPECT_NEAR(hud.distanceBarTents[0]->anchoredPosition.x, mark0, 0.01f);
    EXPECT_NEAR(hud.distanceBarTents[1]->anchoredPosition.x, mark1, 0.01f);
    EXPECT_NEAR(hud.distanceBarTents[2]->anchoredPosition.x, W, 0.01f);
    // Fill amounts are fractions of the whole bar while marks are in bar units, hence the division
    // by W.
    EXPECT_NEAR(hud.startFillAmount, mark0 / W, 1e-5f);
    EXPECT_NEAR(hud.distanceBar->fillAmount, mark0 / W, 1e-5f);
    EXPECT_NEAR(hud.distanceBarActualDistanceMarker->anchoredPosition.x, mark0, 0.01f);

    // Past the finish the bar stops at the second mark, not at the end.
    Rigidbody2D& body = *Car().body;
    body.SetPosition({LevelController::I->startPosition->position().x + hud.sectionLength + 50.0f, 40.0f});
    Step(1);
    EXPECT_NEAR(hud.distanceBar->fillAmount, mark1 / W, 1e-4f);
    EXPECT_NEAR(hud.distanceBarActualDistanceMarker->anchoredPosition.x, mark1, 0.05f);
}

TEST_F(HudTest, BestDistanceMarkSitsAtTheBestRunOfTheSection)
{
    LoadSection(1, 1);
    const float best = 60.0f;
    GameDataManager::I->SetBestDistance(best, 1, 1);
    // The mark is placed as the scene loads, so the section is loaded again once the best distance
    // is saved.
    SceneManager::LoadScene("lvl_1_1");
    Step(3);
    LevelUIController& hud = Hud();
    const float span = hud.distanceBarTents[0]->anchoredPosition.x;
    // The first section starts at the bar's left end, so its tent's x is also its span. A span of
    // 100 for 500 m would put a best of 60 m at 12.
    EXPECT_NEAR(hud.bestDistanceMarker->anchoredPosition.x, span / hud.sectionLength * best, 0.01f);
}

TEST_F(HudTest, NeedlesStartAtTheirEndsAndFollowTheCar)
{
    LoadSection(1, 1);
    DashboardController& dash = *Hud().dashboardController;
    const auto& fuel = dash.fuelHandLeftRightAngle;
    const auto& turbo = dash.turboHandLeftRightAngle;
    // The stock car has no turbo: no button, and its needle rests at zero.
    EXPECT_FALSE(Hud().turboButton->gameObject().activeSelf());
    // In each pair of angles, index 0 is the empty end and index 1 the full one: the turbo rests
    // at 0 and a full tank at 1.
    EXPECT_FLOAT_EQ(dash.turboHand->localRotation, turbo[0]);
    EXPECT_FLOAT_EQ(dash.fuelHand->localRotation, fuel[1]);

    Car().SetFuelAmount(Car().MaxFuelAmount() / 2.0f);
    Car().body->SetVelocity({21.0f, 0.0f});
    Step(1);
    // Half a tank belongs midway between the end angles. The degree of tolerance leaves room for
    // what changes during the step.
    EXPECT_NEAR(dash.fuelHand->localRotation, (fuel[0] + fuel[1]) / 2.0f, 1.0f);
    const auto& speed = dash.speedHandLeftRightAngle;
    // Uses the speed the dashboard holds rather than the 21 set above, so only the turning of
    // speed into an angle is checked: the needle goes down from its left end by one unit for each
    // unit of speed.
    EXPECT_NEAR(dash.speedHand->localRotation, speed[0] - dash.speedAngleUnit * dash.speed, 0.01f);

    struct Case {
        float value, expected;
    };
    // Zero at 120, full at -120, 2 degrees a unit; no capacity gives 0 / 0.
    for (const Case c : {Case{0, 120}, Case{60, 0}, Case{500, -120}, Case{-5, 120}}) {
        // The angle is the left end less unit times value, held between the ends. 60 gives 120 -
        // 120 = 0, 500 gives -880 and stops at -120, and -5 gives 130 and stops at 120.
        EXPECT_FLOAT_EQ(DashboardController::NeedleAngle({120.0f, -120.0f}, 2.0f, c.value), c.expected) << c.value;
    }
    // Infinity times zero is not a number, and a plain clamp may let that through to the needle's
    // rotation, so a definite 0 is expected instead.
    EXPECT_FLOAT_EQ(DashboardController::NeedleAngle({120.0f, -120.0f}, std::numeric_limits<float>::infinity(), 0.0f), 0.0f);
}

TEST_F(HudTest, MutingRemembersTheLevelAndUnmutingBringsItBack)
{
    LoadSection(1, 1);
    LevelUIController& hud = Hud();
    hud.soundSlider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0.4f);
    // The button is a toggle: this press mutes and puts the level aside under "oldSoundSlider",
    // and the next one reads it back.
    hud.SoundButtonPressed(true);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0.0f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("oldSoundSlider"), 0.4f);
    EXPECT_TRUE(hud.soundBtnOff->activeSelf());
    hud.SoundButtonPressed(true);
    EXPECT_FLOAT_EQ(SoundManager::SoundVolume(), 0.4f);
    EXPECT_FALSE(hud.soundBtnOff->activeSelf());

    // Nothing remembered: unmuting gives full music.
    hud.musicSlider->SetValue(0.0f);
    // Deleted after the slider has reached zero, so that anything the move itself may have
    // remembered is gone too.
    prefs.DeleteKey("oldMusicSlider");
    hud.MusicButtonPressed(true);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 1.0f);
    EXPECT_FALSE(hud.musicBtnOff->activeSelf());
}

TEST_F(HudTest, PauseStopsTimeAndResumesWhenTheWindowHasLeft)
{
    LoadSection(1, 1);
    LevelUIController& hud = Hud();
    ASSERT_TRUE(Input::Tap("pauseBtn"));
    Step(1);
    EXPECT_TRUE(hud.IsPauseOpen());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    // The time scale is 0 here, yet the window arrives, so its slide has to run on unscaled time.
    Seconds(0.6f);
    EXPECT_TRUE(hud.pauseWindow->gameObject().activeSelf());
    EXPECT_NEAR(hud.pauseWindow->anchoredPosition.y, 0.0f, 0.01f);

    // With the pause open the back key closes it. IsPauseOpen turns false at once, while the time
    // scale waits for the window to leave.
    LevelController::I->OnBackKey();
    EXPECT_FALSE(hud.IsPauseOpen());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f) << "still paused while the window slides out";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(hud.pauseWindow->gameObject().activeSelf());

    // A gamepad's Start pauses and resumes too.
    Input::InjectGamepadButton(0, GamepadMapper::Button::Start, true);
    Input::InjectGamepadButton(0, GamepadMapper::Button::Start, false);
    // Start acts on the press alone: had the release toggled as well, the pause would be closed
    // again here.
    EXPECT_TRUE(hud.IsPauseOpen());
    Input::InjectGamepadButton(0, GamepadMapper::Button::Start, true);
    EXPECT_FALSE(hud.IsPauseOpen());
    Seconds(0.6f);

    // Losing focus pauses.
    hud.OnApplicationFocus(false);
    EXPECT_TRUE(hud.IsPauseOpen());
}

TEST_F(HudTest, RestartReloadsTheSectionAndTheGarageButtonLeavesIt)
{
    LoadSection(1, 2);
    // Loading the section has started the first run, which is the base for the counts below.
    ASSERT_EQ(RunReport::Runs().size(), 1u);
    ASSERT_TRUE(Input::Tap("pauseBtn"));
    Seconds(0.6f);
    ASSERT_TRUE(Input::Tap("restartBtn"));
    Seconds(1.0f);
    EXPECT_EQ(RunReport::Runs().size(), 2u) << "a new run of the same section";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "lvl_1_2");
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);

    ASSERT_TRUE(Input::Tap("pauseBtn"));
    Seconds(0.6f);
    ASSERT_TRUE(Input::Tap("backToGarageBtn"));
    // Leaving takes a number of frames that is not fixed here, so the loop polls for the menu and
    // gives up after 600.
    for (int frame = 0; frame < 600 && SceneManager::ActiveSceneName() != "menu"; ++frame) Step(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "menu") << "left the run for the garage";
    EXPECT_EQ(RunReport::Runs().size(), 2u);
    EXPECT_EQ(RunReport::Runs()[1].end, "") << "leaving is not a finish";
}

TEST_F(HudTest, TurboWindowShowsOnceAfterTheFirstTurbo)
{
    prefs.SetBool("showTurboTutorial", true);
    LoadSection(1, 1);
    // Nothing is pressed between the load and the check: with the preference set, the window comes
    // up by itself within these 2 s.
    Seconds(2.0f);
    EXPECT_TRUE(Hud().IsTurboWindowOpen());
    EXPECT_TRUE(Hud().turboTutorialWindow->gameObject().activeSelf());
    // Read with a default of true, so a missing key would fail: showing the window has to store
    // false.
    EXPECT_FALSE(prefs.GetBool("showTurboTutorial", true));
    // The back key has to go to the turbo window first. It closes that window and does not open
    // the pause, as checked below.
    LevelController::I->OnBackKey();
    Seconds(0.5f);
    EXPECT_FALSE(Hud().turboTutorialWindow->gameObject().activeSelf());
    EXPECT_FALSE(Hud().IsPauseOpen());

    SceneManager::LoadScene("lvl_1_1");
    Step(3);
    // The same wait that brought the window up the first time, so its absence now comes from the
    // stored preference.
    Seconds(2.0f);
    EXPECT_FALSE(Hud().IsTurboWindowOpen());
}

TEST_F(HudTest, TheTurboWindowTitleIsInTheChosenLanguage)
{
    struct Case {
        int language;
        const char* title;
    };
    for (const Case c : {Case{6, "ТУРБО"}, Case{0, "TURBO"}}) {
        // Changed before the load, so the title is built in the chosen language. Language 0 comes
        // last and is the one left set.
        TextManager::ChangeLanguage(c.language);
        LoadSection(1, 1);
        GameObject* title = Hud().turboTutorialWindow->gameObject().Find("Header/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetComponent<Text>()->text, c.title);
    }
}

TEST_F(HudTest, ChestCounterCountsTheLevelAndFades)
{
    LoadSection(1, 1);
    LevelUIController& hud = Hud();
    // Stands in for one chest hit in this run. The counter adds it to the chests held at the
    // start, so 2 at the start with a goal of 5 would read "3/5".
    LevelController::chestsHit = 1;
    hud.ShowChestsCollected(2.0f);
    EXPECT_EQ(hud.chestsCollectedText->text, std::to_string(hud.chestsOnStart + 1) + "/" + std::to_string(hud.chestsGoal));
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(hud.chestsCollectedPanel->alpha, 1.0f);
    // 3.5 s have passed since the call, just over the 3.3 s that the fade in, the showing and the
    // fade out take together.
    Seconds(2.5f);  // 0.7 s in, 2 s shown, 0.6 s out
    EXPECT_FLOAT_EQ(hud.chestsCollectedPanel->alpha, 0.0f);
    // A negative time means no fade out: the panel is still at full alpha after 5 s.
    hud.ShowChestsCollected(-1.0f);
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(hud.chestsCollectedPanel->alpha, 1.0f) << "the finish's counter stays";
}

TEST_F(HudTest, TutorialHintLiftsItsButtonOverTheDimAndTheFirstPressEndsIt)
{
    LoadSection(1, 1);
    // The flag is static and outlives this HUD, so it is set back at the end. The checks in
    // between are EXPECTs, which do not leave the test early.
    GameDataManager::SetTutorial(true);
    LevelUIController& hud = Hud();
    RectTransform* gas = hud.gasButton->gameObject().rectTransform();
    hud.AnimateTextWithFade(0.0f, gas, hud.gasHoldText);
    hud.SlowMotionEffect();
    Seconds(0.5f);
    EXPECT_TRUE(hud.gasHoldText->gameObject().activeSelf());
    EXPECT_NEAR(hud.tutorialFader->color.a, 0.65f, 1e-3f);
    // Overriding the sorting on the button's own canvas is what draws it above the fader.
    EXPECT_TRUE(hud.gasButton->GetComponent<Canvas>()->overrideSorting) << "the button stays bright";
    EXPECT_NEAR(Time::timeScale, 0.15f, 1e-4f);

    FingerDown(0, *hud.gasButton);
    Step(1);
    EXPECT_EQ(Car().direction, 1);
    Seconds(0.5f);
    EXPECT_FALSE(hud.gasHoldText->gameObject().activeSelf());
    EXPECT_FALSE(hud.tutorialFader->gameObject().activeSelf());
    EXPECT_FALSE(hud.gasButton->GetComponent<Canvas>()->overrideSorting);

    // The gas press above ended the hint; the slow motion is ended apart from it, by the turbo
    // press.
    hud.TurboDown();  // the turbo press ends the slow motion
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    GameDataManager::SetTutorial(false);
}

// A pause over a hint covers the bright button too: a touch there must not drive the car
// (nor end the tutorial's slow motion under the pause window).
TEST_F(HudTest, ThePauseWindowCoversAButtonLiftedOverTheTutorialDim)
{
    LoadSection(1, 1);
    GameDataManager::SetTutorial(true);
    LevelUIController& hud = Hud();
    Seconds(1.5f);
    hud.AnimateTextWithFade(0.0f, hud.gasButton->gameObject().rectTransform(), hud.gasHoldText);
    // Called after the hint, so the gas button is already lifted when the pause window has to
    // cover it.
    hud.CallPauseMenu();
    Seconds(0.6f);
    FingerDown(0, *hud.gasButton);
    Step(1);
    // The button itself must refuse the touch. Checking only the car would not do, as it might
    // stay still merely because time is stopped.
    EXPECT_FALSE(hud.gasButton->IsHeld());
    EXPECT_EQ(Car().direction, 0);
    FingerUp(0, *hud.gasButton);
    GameDataManager::SetTutorial(false);
}

} // namespace
