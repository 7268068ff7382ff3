/*
 * Plays the shop through the real menu scene, mostly by tapping named buttons, and checks
 * balances, saved preferences, windows and texts. A test sets the purse with OpenShopMenu, opens
 * the window with OpenShop, and calls Settle after a tap so that windows can finish moving before
 * they are examined. Two kinds of time run side by side: frames come from the runner, while the
 * date and time the shop reads change only when a test advances the clock. Balances change with
 * the tap itself, but the figures on screen are read only after further frames.
 */
#include <cmath>

#include "hud/CoinAnimator.h"
#include "menu/MenuFixture.h"
#include "platform/store/Prefs.h"
#include "platform/time/ManualClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shop/DailyBonus.h"
#include "shop/StoreCard.h"
#include "shop/StoreController.h"
#include "support/StoreCommits.h"

namespace dh {
namespace {

// The real menu scene with its shop, on a clock the test moves.
class StoreControllerTest : public test::MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // Must be in place before OpenMenu builds the scene, so that the shop reads the test's
        // time from its first frame.
        Clock::SetCurrent(&clock);
    }
    void TearDown() override
    {
        // The scene comes down while the test's clock is still installed; the clock is taken away
        // last.
        MenuFixture::TearDown();
        Clock::SetCurrent(nullptr);
    }

    void OpenShopMenu(int coins, int gems, bool section2Unlocked = true)
    {
        // Gems and the unlock flag are saved before OpenMenu, so the menu finds them when it
        // starts. The coins go in through OpenMenu itself.
        prefs.SetInt("gems", gems);
        prefs.SetBool("level_1_2unlocked", section2Unlocked);
        OpenMenu(coins);
        // A first start offers the bonus from a day ago: the countdown ends at its next tick.
        clock.Advance(TimeSpan::FromSeconds(1));
        // Just over a second of frames lets the once-a-second countdown tick and see the advanced
        // clock.
        runner.StepSeconds(1.1f);
    }
    void Settle() { runner.StepSeconds(0.8f); }
    void OpenShop()
    {
        Tap("storeBtn");
        Settle();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(Shown(Shop().window));
    }
    // Stands for closing the app: the scene and the shared statics go, the saved preferences stay.
    // Call OpenMenu before touching the shop again.
    void Restart()
    {
        HeadlessRunner::ResetRuntime();
        GameController::ResetSharedState();
    }
    // Looked up on each call, because the controller changes with the scene; don't keep the
    // reference across Restart.
    StoreController& Shop() { return *StoreController::I; }
    StoreCard& Doubler() { return *Shop().card_CashDoubler; }
    bool BadgeShown() const
    {
        StoreController& shop = *StoreController::I;
        return shop.menuNotificationIcon->activeSelf() && shop.menuNotificationIcon2->activeSelf() &&
               shop.menuNotificationText->text == "!";
    }
    // Not the opposite of BadgeShown: with one icon on and the other off, both answer false.
    bool BadgeHidden() const
    {
        StoreController& shop = *StoreController::I;
        return !shop.menuNotificationIcon->activeSelf() && !shop.menuNotificationIcon2->activeSelf();
    }

    ManualClock clock{DateTime(2027, 1, 2, 20, 0, 0)};
};

TEST_F(StoreControllerTest, ACoinPackForExactlyItsPriceLeavesNoGemsAndTheNextTapAsksForMore)
{
    OpenShopMenu(1000, 20);
    OpenShop();
    Tap("CategoryTitle_1");
    Tap("Pack_0");
    Settle();
    ASSERT_TRUE(Shown(Shop().coinsPack.window));
    EXPECT_EQ(Shop().coinsPack.price->text, "20 <sprite=1>");
    EXPECT_EQ(Shop().coinsPack.value->text, "+ 2 000 <sprite=0>");
    // One commit for the whole purchase means the gems taken and the coins given can't be saved
    // apart.
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("coinsPackConfirmButton"); }), 1);
    EXPECT_EQ(BalanceManager::gems, 0);
    EXPECT_EQ(BalanceManager::coins, 3000);
    EXPECT_EQ(prefs.GetInt("gems"), 0);
    EXPECT_EQ(prefs.GetInt("coins"), 3000);
    // The balances are already final; this wait is for the window to close and for the coin and
    // gem texts to reach them.
    runner.StepSeconds(2.0f);
    EXPECT_FALSE(Shown(Shop().coinsPack.window));
    EXPECT_EQ(Menu().coinText->text, "3 000 <sprite=0>");
    EXPECT_EQ(Menu().gemText->text, "0 <sprite=1>");

    Tap("Pack_0");
    Settle();
    EXPECT_TRUE(Shown(Shop().notEnoughGemsWindow));
    EXPECT_FALSE(Shown(Shop().coinsPack.window));
    EXPECT_EQ(BalanceManager::coins, 3000);
}

TEST_F(StoreControllerTest, AGemPackTakesCoinsAndAShortPurseOpensTheNotEnoughCoinsWindow)
{
    OpenShopMenu(2500, 0);
    OpenShop();
    Tap("CategoryTitle_2");
    // This pack costs 2000 coins: 2500 leaves 500 and brings 10 gems. The 500 left are too few for
    // Pack_7 below.
    Tap("Pack_6");
    Settle();
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("gemsPackConfirmButton"); }), 1);
    EXPECT_EQ(BalanceManager::coins, 500);
    EXPECT_EQ(BalanceManager::gems, 10);
    Settle();
    Tap("Pack_7");
    Settle();
    EXPECT_TRUE(Menu().notEnougBalanceWindowVisible);
    EXPECT_FALSE(Shown(Shop().gemsPack.window));
    // Back closes the not-enough-coins window first, then the shop under it.
    Back();
    Settle();
    EXPECT_FALSE(Menu().notEnougBalanceWindowVisible);
    EXPECT_TRUE(Shown(Shop().window));
    Back();
    Settle();
    EXPECT_FALSE(Shown(Shop().window));
}

TEST_F(StoreControllerTest, TheDoublerSellsOnceAndAStartAfterwardsStillDoubles)
{
    OpenShopMenu(0, 250);
    OpenShop();
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("CoinDoubler"); }), 1);
    EXPECT_EQ(BalanceManager::gems, 0);
    EXPECT_EQ(BalanceManager::coinDoubler, 2);
    EXPECT_EQ(prefs.GetInt(StoreController::coinDoublerKey), 2);
    EXPECT_EQ(Doubler().btnText->text, TextManager::purchasedText);
    EXPECT_FALSE(Doubler().button->interactable);
    // Enough gems for a second doubler, so the refusal can only come from already owning it. The
    // direct call goes round the button, which is no longer interactable.
    BalanceManager::gems = 500;
    Shop().BuyCashDoubler();
    Settle();
    EXPECT_EQ(BalanceManager::gems, 500);
    EXPECT_FALSE(Shown(Shop().notEnoughGemsWindow));

    Restart();
    // The restart puts the multiplier in memory back to 1; opening the menu must bring the 2 back
    // from the preferences.
    EXPECT_EQ(BalanceManager::coinDoubler, 1);
    OpenMenu(0);
    EXPECT_EQ(BalanceManager::coinDoubler, 2);
    EXPECT_TRUE(StoreController::coinDoublerPurchased);
    EXPECT_EQ(Doubler().btnText->text, TextManager::purchasedText);
}

TEST_F(StoreControllerTest, ALanguageChangeRewritesTheDoublerAndTheCategoriesAtOnce)
{
    OpenShopMenu(1000, 0);
    OpenShop();
    const std::string english = Doubler().valueText->text;
    const std::string coinsTitle = Shop().categoryTitles[1]->text;
    // No frame is stepped after this, so the texts have to be rewritten within the call itself.
    Menu().RollLanguageRight();
    EXPECT_NE(Doubler().valueText->text, english);
    EXPECT_EQ(Doubler().valueText->text, TextManager::coinDoublerDescriptionText);
    EXPECT_NE(Shop().categoryTitles[1]->text, coinsTitle);
    EXPECT_EQ(Shop().categoryTitles[1]->text, TextManager::coins);
}

TEST_F(StoreControllerTest, ReleasingADragSnapsToTheNearestCategoryWithTheCurrentOneCountingNearer)
{
    struct Case {
        float position;
        int current;
        int snapsTo;
    };
    const std::array<float, 3> points{0.0f, 0.5f, 1.0f};
    // The current category is left before the halfway point. From 0, position 0.18 is 0.18 from
    // the first point and 0.32 from the second, yet it goes to the second; 0.17 goes back. From 1,
    // 0.3 already moves to 0 while 0.36 stays. At 0.25 from category 2, the two other points are
    // equally near and the lower index wins.
    for (const Case& c : {Case{0.18f, 0, 1}, {0.17f, 0, 0}, {0.0f, 0, 0}, {0.5f, 1, 1}, {0.82f, 2, 1}, {0.83f, 2, 2},
                          {0.3f, 1, 0}, {0.36f, 1, 1}, {0.25f, 2, 0}}) {
        EXPECT_EQ(StoreController::FindNearestConentPointIndex(points, c.position, c.current), c.snapsTo)
            << c.position << " from " << c.current;
    }
}

TEST_F(StoreControllerTest, ACategoryTitleCentresItsGroupAndAShortDragLeavesIt)
{
    OpenShopMenu(1000, 200);
    OpenShop();
    Tap("CategoryTitle_1");
    Settle();
    EXPECT_EQ(Shop().currentCategory, 1);
    const RectTransform& coins = *Shop().groups[1];
    const RectTransform& view = *Shop().scrollRect->gameObject().rectTransform();
    // Both centres are turned into world points, since the two rectangles have their own local
    // coordinates.
    const float coinsCentre = coins.TransformPoint(coins.rect().center()).x;
    const float viewCentre = view.TransformPoint(view.rect().center()).x;
    EXPECT_NEAR(coinsCentre, viewCentre, 2.0f);

    // A tap on a card keeps the category; a drag of a fifth of the way leaves it.
    Tap("Pack_2");
    Settle();
    Tap("coinsPackCancelButton");
    Settle();
    EXPECT_EQ(Shop().currentCategory, 1);
    const Vector2 from{viewCentre, 300.0f};
    Input::InjectPointerDown(0, from);
    runner.Step();
    // Ten moves of 40 to the left, each with its own frame, so the scroll view sees a drag and not
    // one jump. Positions are counted from the start point, not from the previous move.
    for (int step = 1; step <= 10; ++step) {
        Input::InjectPointerMove(0, from + Vector2{-40.0f * static_cast<float>(step), 0.0f});
        runner.Step();
    }
    Input::InjectPointerUp(0, from + Vector2{-400.0f, 0.0f});
    runner.Step();
    // The category is settled on the frame of the release; the scrolling takes longer and is
    // checked after two more seconds.
    EXPECT_EQ(Shop().currentCategory, 2);
    runner.StepSeconds(2.0f);
    EXPECT_NEAR(Shop().scrollRect->horizontalNormalizedPosition(), 1.0f, 0.01f);
}

TEST_F(StoreControllerTest, TheNotEnoughGemsWindowGivesBackTheWindowItHidOrLeadsToTheGems)
{
    OpenShopMenu(2000, 0);
    // The upgrade window stands here for any window that holds the reopen slot (the fuel
    // window takes the same way).
    Tap("Upgrade_Fuel");
    Settle();
    ASSERT_TRUE(Window().visible);
    // Called directly, with the upgrade window open: that window has to hide now and return when
    // this one is closed.
    Shop().NotEnoughGemsWindowIn();
    Settle();
    EXPECT_FALSE(Window().visible);
    EXPECT_TRUE(Shown(Shop().notEnoughGemsWindow));
    Tap("notEnoughGemsCloseButton");
    Settle();
    EXPECT_FALSE(Shown(Shop().notEnoughGemsWindow));
    EXPECT_TRUE(Window().visible);
    // Closes the returned window so that the second half opens the shop from the bare menu.
    Tap("closeButton");
    Settle();

    OpenShop();
    Tap("CategoryTitle_1");
    Tap("Pack_3");
    Settle();
    ASSERT_TRUE(Shown(Shop().notEnoughGemsWindow));
    // The other way out: the shop stays open and scrolls to category 2, the gems, at the far end
    // where the position is 1.
    Tap("notEnoughGemsShopButton");
    Settle();
    EXPECT_FALSE(Shown(Shop().notEnoughGemsWindow));
    EXPECT_TRUE(Shown(Shop().window));
    EXPECT_EQ(Shop().currentCategory, 2);
    EXPECT_NEAR(Shop().scrollRect->horizontalNormalizedPosition(), 1.0f, 0.01f);
}

TEST_F(StoreControllerTest, TheShopStaysShutInTheTutorialAndDuringTheQuestOnboarding)
{
    OpenShopMenu(1000, 0);
    GameDataManager::SetTutorial(true);
    Shop().ShowStore();
    EXPECT_FALSE(Shop().storeOpened);
    GameDataManager::SetTutorial(false);
    // The second gate, apart from the tutorial: an active quests button with the onboarding
    // unfinished. The button stays active below, so finishing the onboarding alone opens the shop.
    Menu().questsBtn->SetActive(true);
    Shop().ShowStore();
    EXPECT_FALSE(Shop().storeOpened);
    GameDataManager::I->SetQuestsMenuOnboardingFinished(true);
    Shop().ShowStore();
    EXPECT_TRUE(Shop().storeOpened);
}

TEST_F(StoreControllerTest, CollectingTheBonusPaysCountsDownAndComesBackTheNextDay)
{
    OpenShopMenu(1000, 0);
    OpenShop();
    EXPECT_TRUE(Shop().dailyBonusGreen->activeSelf());
    EXPECT_EQ(Shop().bonus_descText->text, "+ 300 <sprite=0>");
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("card_Bonus"); }), 1);
    EXPECT_EQ(BalanceManager::coins, 1300);
    EXPECT_EQ(prefs.GetInt(DailyBonus::bonusDaysKey), 1);
    // Start time plus the one second from OpenShopMenu; the frames since then haven't moved the
    // clock.
    EXPECT_EQ(prefs.GetString(DailyBonus::lastClaimedKey), "01/02/27 20:00:01");
    runner.StepSeconds(2.0f);
    EXPECT_EQ(Menu().coinText->text, "1 300 <sprite=0>");
    EXPECT_FALSE(Shop().dailyBonusGreen->activeSelf());
    EXPECT_TRUE(Shop().dailyBonusGrey->activeSelf());
    // The grey card already names the next pay, 2 x 300, and the full 24 hours are left because
    // the clock stands still.
    EXPECT_EQ(Shop().bonusGrey_descText->text, "+ 600 <sprite=0>");
    EXPECT_EQ(Shop().nextInText_Bonus->text, "24:00:00");
    Tap("card_Bonus");
    EXPECT_EQ(BalanceManager::coins, 1300);

    // Brings the time left to exactly zero, and the card is still grey. One more second turns it
    // green, and each 1.5 seconds of frames leaves room for a tick.
    clock.Advance(TimeSpan::FromHours(24));
    runner.StepSeconds(1.5f);
    EXPECT_FALSE(Shop().dailyBonusGreen->activeSelf()) << "a day to the second is still the last tick of the wait";
    clock.Advance(TimeSpan::FromSeconds(1));
    runner.StepSeconds(1.5f);
    EXPECT_TRUE(Shop().dailyBonusGreen->activeSelf());
    EXPECT_EQ(Shop().card_Bonus->btnText->text, TextManager::collectText);
    Tap("card_Bonus");
    // 1300 plus the second day's 600.
    EXPECT_EQ(BalanceManager::coins, 1900);
    EXPECT_EQ(prefs.GetInt(DailyBonus::bonusDaysKey), 2);
}

TEST_F(StoreControllerTest, TheBadgeGoesWhenTheShopClosesAndComesBackAnHourLater)
{
    OpenShopMenu(1000, 0);
    EXPECT_TRUE(BadgeShown());
    OpenShop();
    Tap("storeCloseButton");
    Settle();
    EXPECT_TRUE(BadgeHidden());
    EXPECT_EQ(prefs.GetString("NotifSequence"), "1");
    // The two steps fall on either side of the hour, 58 and then 61 minutes after closing. The
    // badge isn't refreshed at once, hence 21 seconds of frames after each.
    clock.Advance(TimeSpan::FromMinutes(58));
    runner.StepSeconds(21.0f);
    EXPECT_TRUE(BadgeHidden());
    clock.Advance(TimeSpan::FromMinutes(3));
    runner.StepSeconds(21.0f);
    EXPECT_TRUE(BadgeShown());
}

TEST_F(StoreControllerTest, BeforeSection2OfLevel1TheBonusIsGreyWithoutCountdownOrBadge)
{
    // With section 2 locked the bonus can't be claimed: the tap at the end must leave the 1000
    // coins as they are.
    OpenShopMenu(1000, 0, false);
    OpenShop();
    EXPECT_FALSE(Shop().dailyBonusGreen->activeSelf());
    EXPECT_TRUE(Shop().dailyBonusGrey->activeSelf());
    EXPECT_FALSE(Shop().nextInText_Bonus->gameObject().activeSelf());
    EXPECT_FALSE(Shop().nextInLabelText_Bonus->gameObject().activeSelf());
    EXPECT_TRUE(BadgeHidden());
    EXPECT_FALSE(Shop().garageDailyRewardFrame->activeSelf());
    Tap("card_Bonus");
    EXPECT_EQ(BalanceManager::coins, 1000);
}

} // namespace
} // namespace dh
