/*
 * Loads the tutorial course and plays its hints: the turbo button that stays hidden until taught,
 * and the two lean hints. Instead of driving to a trigger, the tests hand it a collider through
 * OnTriggerEnter2D, let time pass and look at the hint text, the time scale and the car. Keys and
 * fingers are pressed in between, because a hint can end by the player doing what it asks.
 */
#include "hud/HudFixture.h"

#include "hud/DriveButton.h"

#include "platform/physics/Collider2D.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "run/TurboTutorialTrigger.h"
#include "run/TutorialHintTrigger.h"

using namespace dh;
using namespace dh::test;

namespace {

// The real tutorial course and its run screen.
class TutorialTriggersTest : public HudFixture {
protected:
    void LoadTutorial()
    {
        // Set before the scene loads, so that its objects already find the tutorial on when they
        // start.
        GameDataManager::SetTutorial(true);
        SceneManager::LoadScene(GameController::tutorialScene);
        Step(3);
        ASSERT_NE(LevelUIController::I, nullptr);
        Seconds(1.5f);
    }
    void TearDown() override
    {
        // The flag is static and would otherwise reach the tests that run after this one.
        GameDataManager::SetTutorial(false);
        HudFixture::TearDown();
    }

    // The path must name an object that carries a T, since both lookups are dereferenced
    // unchecked.
    template <class T> T& Trigger(const std::string& path) { return *SceneManager::FindObject(path)->GetComponent<T>(); }
    // The car is made of several colliders, and each can enter the same trigger; the tests pass
    // them in one by one.
    std::vector<Collider2D*> CarColliders()
    {
        std::vector<Collider2D*> colliders;
        Car().gameObject().GetComponentsInChildren(colliders);
        return colliders;
    }
    std::vector<UIImage*> TurboImages()
    {
        std::vector<UIImage*> images;
        Hud().turboButton->gameObject().GetComponentsInChildren(images, true);
        return images;
    }
};

TEST_F(TutorialTriggersTest, TheTurboWaitsForItsHintWhichFiresOnceHoweverManyBodiesPass)
{
    LoadTutorial();
    LevelUIController& hud = Hud();
    // An untaught button is fully transparent and takes no touches, so the player can neither see
    // it nor press it by accident.
    for (UIImage* image : TurboImages()) {
        EXPECT_FLOAT_EQ(image->color.a, 0.0f);
        EXPECT_FALSE(image->raycastTarget);
    }
    Input::PressButton("gas");
    Step(1);
    Input::PressButton("turbo");  // not yet taught: the key does nothing
    Step(1);
    EXPECT_FALSE(Car().isTurboEnabled);
    // The ignored turbo key must not disturb the gas that is already held.
    EXPECT_EQ(Car().direction, 1);
    Input::ReleaseButton("turbo");

    TurboTutorialTrigger& trigger = Trigger<TurboTutorialTrigger>("Tutorial/TurboTutorial");
    const std::vector<Collider2D*> bodies = CarColliders();
    ASSERT_GE(bodies.size(), 2u);
    trigger.OnTriggerEnter2D(*bodies[0]);
    Seconds(0.5f);
    EXPECT_TRUE(trigger.triggered);
    EXPECT_NEAR(Time::timeScale, 0.15f, 1e-4f);
    EXPECT_TRUE(hud.turboHoldText->gameObject().activeSelf());
    for (UIImage* image : TurboImages()) {
        EXPECT_FLOAT_EQ(image->color.a, 1.0f);
        EXPECT_TRUE(image->raycastTarget);
    }

    // Using the turbo is what ends the hint: the time scale returns to 1 and the text goes away.
    FingerDown(0, *hud.turboButton);
    Step(1);
    EXPECT_TRUE(Car().isTurboEnabled);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(hud.turboHoldText->gameObject().activeSelf());

    // A second body through the same area: no second slow motion, no second hint.
    trigger.OnTriggerEnter2D(*bodies[1]);
    // The first crossing was in slow motion within 0.5 s, so 0.6 s is long enough for a second one
    // to show.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(hud.turboHoldText->gameObject().activeSelf());
    Input::ReleaseButton("gas");
}

// A turbo key held before the hint goes down the moment the button is shown.
TEST_F(TutorialTriggersTest, ATurboHeldBeforeItsHintTakesOverWhenTheButtonComes)
{
    LoadTutorial();
    Input::PressButton("gas");
    Input::PressButton("turbo");
    Step(1);
    Trigger<TurboTutorialTrigger>("Tutorial/TurboTutorial").OnTriggerEnter2D(*CarColliders()[0]);
    Step(1);
    // No new press is made after the trigger; the key already held is enough.
    EXPECT_TRUE(Car().isTurboEnabled);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    Input::ReleaseButton("turbo");
    Input::ReleaseButton("gas");
}

// The lean hints come with the car only, end with a lean or after a few seconds.
TEST_F(TutorialTriggersTest, ALeanHintComesWithTheCarAndEndsWithALeanOrByItself)
{
    LoadTutorial();
    LevelUIController& hud = Hud();
    TutorialHintTrigger& right = Trigger<TutorialHintTrigger>("Tutorial/Lean_right");
    TutorialHintTrigger& left = Trigger<TutorialHintTrigger>("Tutorial/Lean_left");
    Collider2D* zombie = SceneManager::FindObject("Zombies")->GetComponentInChildren<Collider2D>();
    ASSERT_NE(zombie, nullptr);
    right.OnTriggerEnter2D(*zombie);
    Step(1);
    // A zombie must not use up the hint, since the same trigger has to fire for the car just
    // below.
    EXPECT_FALSE(right.triggered);

    right.OnTriggerEnter2D(*CarColliders()[0]);
    Seconds(0.4f);
    EXPECT_TRUE(hud.rightTurnHoldText->gameObject().activeSelf());
    FingerDown(0, *hud.turnRightButton);
    Seconds(0.5f);
    EXPECT_FALSE(hud.rightTurnHoldText->gameObject().activeSelf());
    // Lifted before the left hint comes, so that hint can only end by its own time.
    FingerUp(0, *hud.turnRightButton);

    left.OnTriggerEnter2D(*CarColliders()[0]);
    Seconds(0.4f);
    EXPECT_TRUE(hud.leftTurnHoldText->gameObject().activeSelf());
    // With the 0.4 s already waited this passes the hint's full duration, without any lean.
    Seconds(left.seconds);
    EXPECT_FALSE(hud.leftTurnHoldText->gameObject().activeSelf());
}

} // namespace
