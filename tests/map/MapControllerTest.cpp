/*
 * Opens the menu on a saved progress and checks the map: which checkpoints can be chosen, how far
 * the road is filled, where the marker stands and when the garage button works. Saved values and
 * the flags isLevelUp and justShowMap must be set before OpenMenu, because the entry reads them
 * and decides there whether an unlock animation runs. While one runs, isUnlockAnimationPlaying
 * blocks the choice of a section and the way back. The step times in the tests follow the length
 * of these animations.
 */
#include "map/MapCardUIObject.h"
#include "map/MapFixture.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPolyline.h"
#include "support/StoreCommits.h"

namespace dh {
namespace {

class MapControllerTest : public test::MapFixture {
protected:
    std::string SpriteOf(CheckpointUIObject& checkpoint) { return checkpoint.checkpointImg->GetSprite()->name; }
    Vector2 MarkerAt() { return Map().actualCheckpointMarker->anchoredPosition; }
    Vector2 PlaceOf(int level, int section) { return Checkpoint(level, section).rectTransform->anchoredPosition; }
    bool CardLocked(int car) { return Map().GetMapCarUIObject(car)->lockParentCG->gameObject().activeSelf(); }
};

TEST_F(MapControllerTest, OnTheFirstSectionTheRoadIsFilledToItAndOnlyItCanBeChosen)
{
    OpenMenu();
    // Twelve levels of three sections, and one road point for each.
    ASSERT_EQ(Map().checkpointUIObjects.size(), 36u);
    EXPECT_EQ(Map().roadLR->points.size(), 36u);
    EXPECT_EQ(Map().FillWidth(), Map().FillWidthAt(0));
    EXPECT_GT(Map().FillWidthAt(0), 0.0f);
    EXPECT_LT(Map().FillWidthAt(0), Map().FillWidthAt(1));
    EXPECT_EQ(StripX(), 0.0f);
    EXPECT_EQ(Checkpoint(1, 1).gameObject().name, "Checkpoint_1_1");
    // Locked checkpoints differ in two ways: they cannot be pressed, and the last section of a
    // level has a locked picture of its own.
    EXPECT_TRUE(Checkpoint(1, 1).checkpointButton->interactable);
    EXPECT_EQ(SpriteOf(Checkpoint(1, 1)), "map/checkpoint_1");
    EXPECT_FALSE(Checkpoint(1, 2).checkpointButton->interactable);
    EXPECT_EQ(SpriteOf(Checkpoint(1, 2)), "map/checkpoint_locked");
    EXPECT_EQ(SpriteOf(Checkpoint(1, 3)), "map/checkpoint_locked_last");
    // Checkpoints sit where the cards' art put their markers, and the marker on the current one.
    const RectTransform& art = *Map().mapCardUIObjects[0]->checkpointMarkers[1];
    EXPECT_NEAR(Checkpoint(1, 2).transform().position().x, art.position().x, 0.5f);
    EXPECT_NEAR(Checkpoint(1, 2).transform().position().y, art.position().y, 0.5f);
    EXPECT_EQ(MarkerAt(), PlaceOf(1, 1));
    EXPECT_FALSE(CardLocked(0));
    EXPECT_TRUE(CardLocked(1));
}

TEST_F(MapControllerTest, TheStripPutsTheCurrentCarsCardSecondFromTheLeft)
{
    struct Case {
        int car;
        float cards;
    };
    // The strip moves left by one card less than the car's index and never right of its start: car
    // 4 gives -3 card widths, while cars 0 and 1 both give 0.
    for (const Case c : {Case{0, 0.0f}, Case{1, 0.0f}, Case{4, -3.0f}}) {
        // Each case needs a fresh menu. The test framework also calls SetUp before the body and
        // TearDown after it, so both must bear being called twice in a row.
        SetUp();
        StandOn(c.car + 1, 1);
        OpenMenu();
        const float cardWidth = Map().mapCardUIObjects[0]->gameObject().rectTransform()->rect().width;
        EXPECT_GT(cardWidth, 0.0f);
        EXPECT_FLOAT_EQ(StripX(), c.cards * cardWidth) << c.car;
        TearDown();
    }
}

TEST_F(MapControllerTest, AFinishedGameShowsEverySectionAndBothPostRunEntriesOnlyHandBackTheButton)
{
    // After the last section there is nothing left to unlock. Neither flag may start an animation,
    // and the button must be usable at once, without a step of the runner.
    for (const bool levelUp : {true, false}) {
        SetUp();
        SkipOnboarding();
        FinishedGame();
        StandOn(12, 3);
        GameController::isLevelUp = levelUp;
        GameController::justShowMap = true;
        OpenMenu();
        EXPECT_TRUE(Menu().IsMapShown());
        for (CheckpointUIObject* checkpoint : Map().checkpointUIObjects) EXPECT_TRUE(checkpoint->checkpointButton->interactable);
        EXPECT_EQ(Map().FillWidth(), MapController::finishedFillWidth);
        EXPECT_FALSE(MapController::isUnlockAnimationPlaying) << levelUp;
        EXPECT_TRUE(GarageButtonUsable()) << levelUp;
        EXPECT_EQ(Checkpoint(12, 3).transform().localScale.x, 1.0f);
        TearDown();
    }
}

TEST_F(MapControllerTest, ANewLevelUnlocksItsCheckpointThenTheRoadThenTheCarAndDropsTheCarOnce)
{
    SkipOnboarding();
    StandOn(2, 1);
    GameController::isLevelUp = true;
    // Captures from before the menu opens, so that the log line of the animation is not missed.
    LogCapture log;
    OpenMenu();
    // Before the show: the new car under its lock, the marker one step back, the new
    // checkpoint still locked, and no way back to the garage.
    EXPECT_TRUE(CardLocked(1));
    EXPECT_EQ(MarkerAt(), PlaceOf(1, 3));
    EXPECT_EQ(SpriteOf(Checkpoint(2, 1)), "map/checkpoint_locked");
    EXPECT_FALSE(GarageButtonUsable());
    EXPECT_TRUE(MapController::isUnlockAnimationPlaying);
    // Section 1-1 is unlocked and would be chosen at any other time; the level must stay 2.
    Tap("Checkpoint_1_1");
    EXPECT_EQ(GameDataManager::I->LevelID(), 2) << "a touch during the animation chose a section";

    // Checkpoint, road and marker are done by now, but the car is not.
    runner.StepSeconds(3.4f);
    EXPECT_EQ(SpriteOf(Checkpoint(2, 1)), "map/checkpoint_1");
    EXPECT_FLOAT_EQ(Map().FillWidth(), Map().FillWidthAt(CheckpointUIObject::Index(2, 1)));
    EXPECT_EQ(MarkerAt(), PlaceOf(2, 1));
    EXPECT_TRUE(log.Contains("UnlockAnimation"));
    EXPECT_TRUE(MapController::isUnlockAnimationPlaying) << "the car reveal is still to come";
    // The flag is saved before the reveal has ended, so leaving in between does not bring the drop
    // back. The 1 is the car of level 2, counted from 0.
    EXPECT_TRUE(prefs.GetBool("DroppedCar1"));
    EXPECT_EQ(Menu().dropCar(), 1);

    runner.StepSeconds(7.0f);
    EXPECT_FALSE(MapController::isUnlockAnimationPlaying);
    EXPECT_FALSE(CardLocked(1));
    EXPECT_TRUE(GarageButtonUsable());
    // The drop happens in the garage, so it shows after leaving the map. dropCar then goes back to
    // -1, which stands for no car waiting.
    Tap("mapGarageBtn");
    runner.StepSeconds(2.5f);
    EXPECT_FALSE(Menu().IsMapShown());
    EXPECT_TRUE(Menu().hasFallenAlready);
    EXPECT_EQ(Menu().dropCar(), -1);

}

TEST_F(MapControllerTest, ACarRevealedBeforeIsNotDroppedAgain)
{
    SkipOnboarding();
    StandOn(2, 1);
    // The only difference from the test above: with the flag saved, the map plays its animation
    // but leaves dropCar at -1.
    prefs.SetBool("DroppedCar1", true);
    GameController::isLevelUp = true;
    OpenMenu();
    runner.StepSeconds(11.0f);
    EXPECT_FALSE(MapController::isUnlockAnimationPlaying);
    EXPECT_EQ(Menu().dropCar(), -1);
    Tap("mapGarageBtn");
    runner.StepSeconds(2.5f);
    EXPECT_FALSE(Menu().IsMapShown());
    EXPECT_FALSE(Menu().hasFallenAlready);
}

TEST_F(MapControllerTest, AReplayedSectionMovesTheMarkerOnWithoutUnlocking)
{
    SkipOnboarding();
    StandOn(1, 3);
    // Without isLevelUp only the marker moves. It still counts as an unlock animation and locks
    // the button, but it ends within a second and not after about ten.
    GameController::justShowMap = true;
    OpenMenu();
    EXPECT_TRUE(MapController::isUnlockAnimationPlaying);
    EXPECT_FALSE(GarageButtonUsable());
    runner.StepSeconds(1.0f);
    EXPECT_EQ(MarkerAt(), PlaceOf(1, 3));
    EXPECT_FLOAT_EQ(Map().FillWidth(), Map().FillWidthAt(CheckpointUIObject::Index(1, 3)));
    EXPECT_FALSE(MapController::isUnlockAnimationPlaying);
    EXPECT_TRUE(GarageButtonUsable());
}

TEST_F(MapControllerTest, ChoosingACheckpointChangesSectionCarStageUpgradesAndChestCounterTogether)
{
    SkipOnboarding();
    StandOn(2, 2);
    // One found chest in section 1-2, so that the garage counter has something other than zero to
    // show.
    prefs.SetBool("ChestLevelDestroyed1_2_0", true);
    OpenMenu();
    Tap("mapBtn");
    runner.StepSeconds(0.6f);
    // Section, level and car go into the store together. Three commits could leave a level saved
    // with the car of another.
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("Checkpoint_1_2"); }), 1);
    EXPECT_EQ(GameDataManager::I->LevelID(), 1);
    EXPECT_EQ(GameDataManager::I->SectionID(), 2);
    EXPECT_EQ(GameDataManager::I->CarID(), 0);
    EXPECT_EQ(Menu().stageText->text, TextManager::stageText + " 1-2");
    EXPECT_TRUE(Menu().GetCarUIObject(0)->gameObject().activeSelf());
    EXPECT_FALSE(Menu().GetCarUIObject(1)->gameObject().activeSelf());
    EXPECT_EQ(MarkerAt(), PlaceOf(1, 2));
    EXPECT_EQ(ChestsUIController::I->garageChestText->text,
              ChestsUIController::CountText(1, ChestsManager::GetSectionTotalChests(1, 2)));
    EXPECT_TRUE(Menu().IsMapShown());
    // Back to level 2, still open to the player: the car follows the level, always one less than
    // it.
    Tap("Checkpoint_2_1");
    EXPECT_EQ(GameDataManager::I->CarID(), 1);
    EXPECT_TRUE(Menu().GetCarUIObject(1)->gameObject().activeSelf());
    EXPECT_EQ(prefs.GetInt("actualCarIndex"), 1);
}

TEST_F(MapControllerTest, TheOnboardingEndsOnlyWhenThePlayerScrollsTheStrip)
{
    OpenMenu();
    Tap("mapBtn");
    // Six seconds of waiting must not end the onboarding, and nothing may be saved yet. A player
    // who quits here sees it again.
    runner.StepSeconds(6.0f);
    EXPECT_TRUE(Map().mapTutorialInProgress);
    EXPECT_TRUE(Map().mapTutorial->gameObject().activeSelf());
    EXPECT_FALSE(GarageButtonUsable());
    EXPECT_FALSE(prefs.HasKey(MapController::tutorialKey));
    Back();
    runner.StepSeconds(0.6f);
    EXPECT_TRUE(Menu().IsMapShown()) << "the back key left the map during the onboarding";

    // A swipe to the left is the one thing that ends it. The key is then saved, so the second
    // visit further down starts without it.
    SwipeCards(-500.0f);
    runner.StepSeconds(1.2f);
    EXPECT_EQ(prefs.GetInt(MapController::tutorialKey), 1);
    EXPECT_FALSE(Map().mapTutorialInProgress);
    EXPECT_FALSE(Map().mapTutorial->gameObject().activeSelf());
    EXPECT_TRUE(GarageButtonUsable());
    Back();
    runner.StepSeconds(0.6f);
    EXPECT_FALSE(Menu().IsMapShown());
    Tap("mapBtn");
    runner.StepSeconds(0.6f);
    EXPECT_FALSE(Map().mapTutorialInProgress);
}

TEST_F(MapControllerTest, AProgressResetRedrawsTheRoadFromTheSavedUnlocks)
{
    SkipOnboarding();
    FinishedGame();
    StandOn(3, 1);
    OpenMenu();
    Tap("mapBtn");
    runner.StepSeconds(0.6f);
    // Moves the strip away from its start; otherwise the check for position 0 after the reset
    // would prove nothing.
    SwipeCards(-900.0f);
    EXPECT_TRUE(Checkpoint(3, 2).checkpointButton->interactable);
    Menu().ResetProgress();
    // The reset takes back 3-2 but not 3-1, the first section of its level. The car of level 3 is
    // locked again all the same.
    EXPECT_FALSE(Checkpoint(3, 2).checkpointButton->interactable);
    EXPECT_TRUE(Checkpoint(3, 1).checkpointButton->interactable);
    EXPECT_TRUE(CardLocked(2));
    EXPECT_NEAR(Map().mapCardsScrollRect->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_EQ(MarkerAt(), PlaceOf(1, 1));
    // The store keeps every level's first section unlocked after a finished game.
    EXPECT_NEAR(Map().FillWidth(), Map().FillWidthAt(CheckpointUIObject::Index(12, 1)), 0.01f);
}

} // namespace
} // namespace dh
