/*
 * Steps the result screen frame by frame and checks when each count ends, what is paid and what
 * the labels then show. A test loads a section, hands a Record to one of the two Show calls and,
 * where it checks timing, measures from the payout, which it recognises by a change of
 * BalanceManager::coins. Times are frame counts divided by 60, so they do not depend on the speed
 * of the machine. The balance has to be read before the payout, because the wait ends when it
 * moves.
 */
#include "hud/HudFixture.h"

#include <cmath>
#include <functional>

#include "core/BalanceManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "support/StoreCommits.h"

using namespace dh;
using namespace dh::test;

namespace {

class ResultScreenTest : public HudFixture {
protected:
    // Integer division splits the coins and the chests take the remainder, so the three parts add
    // up to total exactly. For 1234 that is 617 for distance, 308 for zombies and 309 for chests.
    static ResultScreenData Record(float sectionLength, float distance, float best, int chests, int total)
    {
        ResultScreenData d;
        d.sectionLength = sectionLength;
        d.distance = distance;
        d.bestDistance = best;
        d.distanceDiff = distance - best;
        d.zombiesHit = 7;
        d.zombiesHitDiff = 2;
        d.chestsHit = static_cast<float>(chests);
        d.distanceCoins = total / 2;
        d.zombieCoins = total / 4;
        d.chestCoins = total - d.distanceCoins - d.zombieCoins;
        d.totalCoins = total;
        return d;
    }

    // Seconds from the payout (the start of the counting) until done() first holds.
    float SecondsAfterPayUntil(const std::function<bool()>& done)
    {
        const int before = BalanceManager::coins;
        // The payout gets up to 600 frames, ten seconds. A missing payout is reported with EXPECT
        // because ASSERT cannot return from a function with a float result, so the second wait
        // still runs after a failure.
        int frames = 0;
        while (BalanceManager::coins == before && frames++ < 600) Step(1);
        EXPECT_NE(BalanceManager::coins, before) << "the results never paid";
        return SecondsUntil(done);
    }

    float SecondsUntil(const std::function<bool()>& done)
    {
        // done() is tested before the first step, so a condition that already holds gives 0. After
        // 1200 frames the loop gives up and returns 20 s without failing, which leaves it to the
        // caller's own expectation to notice.
        int counted = 0;
        while (!done() && counted < 1200) {
            Step(1);
            ++counted;
        }
        return static_cast<float>(counted) / 60.0f;
    }

    static bool Shows(const Text* text, const std::string& value) { return text->text == value; }
};

TEST_F(ResultScreenTest, AFailedRunAtFortyPercentCountsEachRowOverFourTenths)
{
    LoadSection(1, 1);
    ResultScreenController& rs = Results();
    rs.ShowGameLostRS(Record(250.0f, 100.0f, 150.0f, 0, 100));
    EXPECT_FLOAT_EQ(rs.distBarfillAmount, 0.4f);
    EXPECT_EQ(rs.garageButtonText->text, "GARAGE");
    // This half second must end before the payout. SecondsAfterPayUntil takes the balance at its
    // call as the old one and would otherwise wait for a second change.
    Seconds(0.5f);
    EXPECT_TRUE(rs.fader->gameObject().activeInHierarchy());
    EXPECT_NEAR(rs.fader->color.a, 0.65f, 1e-3f) << "the level is dimmed behind the window";

    // Worse than the best: the bar takes 1.6 s, then 0.2 s; the distance row 0.4 s.
    const float distanceDone = SecondsAfterPayUntil([&] { return Shows(rs.distanceText, "100 m"); });
    EXPECT_NEAR(distanceDone, 2.2f, 0.05f);
    EXPECT_EQ(rs.distanceDiffText->text, "-50 m");
    // No chests: the chest row starts with the kills, 0.9 s later, and ends 0.4 s after.
    const float chestsDone = distanceDone + SecondsUntil([&] { return rs.countedAllMinorValues; });
    // Adding the two waits keeps the clock at the payout: the distance row starts at 1.8 s, the
    // next rows at 2.7 s, and those end at 3.1 s. The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(chestsDone, 3.1f, 0.05f);
    // The way out opens once the rows are counted, although the total is still to come.
    EXPECT_TRUE(rs.garageButton->IsInteractable());
    EXPECT_FALSE(rs.skipGO->activeSelf());
    // The total starts 0.5 s after the chest row and takes 0.6 s.
    EXPECT_NEAR(chestsDone + SecondsUntil([&] { return rs.IsCountingDone(); }), 4.2f, 0.05f);
    EXPECT_EQ(rs.totalCoinsText->text, "100 <sprite=0>");
}

TEST_F(ResultScreenTest, AFinishedSectionCountsOverASecondAndChestsComeAfterTheKills)
{
    LoadSection(1, 2);
    ResultScreenController& rs = Results();
    // The record says 120 m on purpose: the screen has to replace it with the section length of
    // 250 m, which then equals the best.
    rs.ShowSectionFinishedRS(Record(250.0f, 120.0f, 250.0f, 1, 300));
    EXPECT_FLOAT_EQ(rs.data.distance, 250.0f) << "a finished section shows its whole length";
    EXPECT_FLOAT_EQ(rs.distBarfillAmount, 1.0f);
    EXPECT_EQ(rs.garageButtonText->text, "MAP");
    // Equal to the best: 0.8 s bar, 0.2 s, rows of 1 s with 0.5 s between; chests a row later.
    const float counted = SecondsAfterPayUntil([&] { return rs.countedAllMinorValues; });
    // The sum is 5.0 s. Each 1.5 is a row of 1 s plus its pause of 0.5 s, and the last 1.0 is the
    // chest row, which has no pause after it.
    EXPECT_NEAR(counted, 0.8f + 0.2f + 1.5f + 1.5f + 1.0f, 0.05f);
    // Distance equal to the best: no glow, no eyes.
    EXPECT_FALSE(rs.glow->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rs.eyes1->alpha, 0.0f);
}

TEST_F(ResultScreenTest, WithTheDoublerA1234CoinRunPays2468AndCountsUpTwice)
{
    LoadSection(1, 1);
    BalanceManager::coinDoubler = 2;
    const int before = BalanceManager::coins;
    ResultScreenController& rs = Results();
    rs.ShowGameLostRS(Record(250.0f, 100.0f, 150.0f, 0, 1234));
    bool sawSingle = false;
    const int commits = CommitsOf(prefs, [&] {
        // The undoubled total is a passing state, so the label is read after every frame. The loop
        // ends with the counting or after 720 frames, twelve seconds.
        for (int frame = 0; frame < 60 * 12 && !rs.IsCountingDone(); ++frame) {
            Step(1);
            if (rs.totalCoinsText->text == "1 234 <sprite=0>") sawSingle = true;
        }
    });
    EXPECT_EQ(commits, 1) << "both halves of a doubled payout land together";
    EXPECT_EQ(BalanceManager::coins - before, 2468);
    EXPECT_EQ(rs.GetTotalCoins(), 2468);
    EXPECT_TRUE(sawSingle);
    EXPECT_EQ(rs.totalCoinsText->text, "2 468 <sprite=0>");
    EXPECT_TRUE(rs.doublerCoin->gameObject().activeSelf());
    EXPECT_NEAR(rs.doublerCoin->alpha, 1.0f, 1e-4f);
    EXPECT_NEAR(rs.doublerCoin->transform().localRotation, -10.0f, 1e-3f);
}

TEST_F(ResultScreenTest, TheBackKeyWhileCountingSkipsAndASecondPressLeavesWithoutPayingAgain)
{
    LoadSection(1, 1);
    BalanceManager::coinDoubler = 2;
    ResultScreenController& rs = Results();
    const int before = BalanceManager::coins;
    rs.ShowGameLostRS(Record(250.0f, 100.0f, 150.0f, 2, 1234));
    // Counted from the Show call and not from the payout. The two assertions below make sure that
    // the press really lands in the middle of the counting.
    Seconds(2.5f);  // counting the distance row
    ASSERT_TRUE(rs.canSkip);
    ASSERT_FALSE(rs.countedAllMinorValues);
    LevelController::I->OnBackKey();
    EXPECT_TRUE(rs.IsOpen()) << "the first press skips";
    EXPECT_TRUE(rs.countedAllMinorValues);
    EXPECT_EQ(rs.distanceText->text, "100 m");
    EXPECT_EQ(rs.chestsText->text, "2");
    EXPECT_EQ(rs.totalCoinsText->text, "2 468 <sprite=0>");
    EXPECT_TRUE(rs.garageButton->IsInteractable());
    EXPECT_FALSE(rs.skipGO->activeSelf());

    Step(1);
    // The leaving press is a tap on the garage button, which the skip has just made usable.
    ASSERT_TRUE(Input::Tap("garageButton"));
    Step(1);
    EXPECT_FALSE(rs.garageButton->IsInteractable()) << "leaving: the button is off";
    EXPECT_EQ(BalanceManager::coins - before, 2468);
    // Through the game-to-menu loading screen to the menu; nothing is paid again.
    SecondsUntil([] { return SceneManager::ActiveSceneName() == "menu"; });
    EXPECT_EQ(SceneManager::ActiveSceneName(), "menu");
    // The controller is gone with its scene, so from here on rs must not be read; the remaining
    // checks use statics and the saved balance.
    EXPECT_EQ(ResultScreenController::I, nullptr);
    EXPECT_EQ(RunReport::Runs().size(), 1u);
    EXPECT_EQ(BalanceManager::coins - before, 2468);
}

TEST_F(ResultScreenTest, ANewBestOfAFinishedSectionLightsTheGlowAndTheEyes)
{
    LoadSection(1, 1);
    ResultScreenController& rs = Results();
    rs.ShowSectionFinishedRS(Record(250.0f, 250.0f, 120.0f, 0, 50));
    const float counted = SecondsAfterPayUntil([&] { return rs.countedAllMinorValues; });
    // 1.6 s bar, 2.1 s celebration, 0.2 s, then rows of 1 s, no chests.
    EXPECT_NEAR(counted, 3.7f + 0.2f + 1.5f + 1.0f, 0.05f);
    EXPECT_TRUE(rs.glow->gameObject().activeSelf());
    EXPECT_NEAR(rs.eyes2->alpha, 1.0f, 1e-4f);
    EXPECT_TRUE(rs.eyes1PS->activeSelf());
    EXPECT_FLOAT_EQ(rs.bestDistanceMarker->alpha, 0.0f);
}

} // namespace
