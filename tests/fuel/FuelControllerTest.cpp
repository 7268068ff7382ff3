/*
 * Drives the fuel tank through the real menu and checks the stored fuel, the refill time, the
 * balances and the labels. Tests open the menu with chosen amounts, then move the clock or tap
 * buttons by object name. Refills compare the clock with the saved refill time, so a test moves
 * the clock first and then calls Settle, which steps frames until the routine and the windows have
 * caught up. Values that the menu reads while opening have to be stored before OpenMenuWith.
 */
#include "fuel/FuelFixture.h"

#include "core/BalanceManager.h"
#include "localization/TextManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "shop/StoreController.h"
#include "support/StoreCommits.h"

namespace dh::test {
namespace {

using FuelTank = FuelFixture;

// A unit needs strictly more than five minutes, and the saved time moves on by five minutes per
// unit instead of jumping to now. For 14:59 that is 899 s, then 599, then 299: two steps pass the
// 300 s test and 4:59 stays. Ten minutes stops at exactly 300 s after one unit.
TEST_F(FuelTank, RefillStepsAreStrictFiveMinutesAndCarryTheRest)
{
    struct Case {
        const char* what;
        TimeSpan since;
        int units;
        TimeSpan carried;
    };
    const Case cases[] = {
        {"14:59 gives two and carries 4:59", TimeSpan::FromSeconds(14 * 60 + 59), 2, TimeSpan::FromSeconds(4 * 60 + 59)},
        {"exactly ten minutes gives one and carries five", TimeSpan::FromMinutes(10), 1, TimeSpan::FromMinutes(5)},
        {"exactly five minutes gives nothing yet", TimeSpan::FromMinutes(5), 0, TimeSpan::FromMinutes(5)},
        {"three hours give 35 and carry five minutes", TimeSpan::FromHours(3), 35, TimeSpan::FromMinutes(5)},
    };
    OpenMenuWith(10);
    for (const Case& c : cases) {
        // Each case starts again from 10 units and its own refill time, since the grant before it
        // may have changed both.
        prefs.SetInt("CurrentFuel", 10);
        const DateTime now = clock.Now();
        SaveLastRefill(now - c.since);
        // The units and the moved refill time land together, or a stop could repeat them.
        EXPECT_EQ(test::CommitsOf(prefs, [&] { Fuel().GrantRegularFuel(); }), c.units > 0 ? 1 : 0) << c.what;
        EXPECT_EQ(CurrentFuel(), 10 + c.units) << c.what;
        EXPECT_EQ(LastRefillText(), Text(now - c.carried)) << c.what;
    }
}

TEST_F(FuelTank, TheRoutineAddsTheCarriedUnitASecondLaterAndADayClosedOnlyFillsTheTank)
{
    // Must be stored before the menu opens, because opening already runs the first step. Three
    // hours hold 36 intervals, but the last is exactly five minutes and doesn't count, so 10
    // becomes 45.
    SaveLastRefill(clock.Now() - TimeSpan::FromHours(3));
    OpenMenuWith(10);
    // The menu's first UpdateUI ran the first step at once.
    EXPECT_EQ(CurrentFuel(), 45);
    // The five minutes carried over become 5:01, which passes the strict test.
    clock.Advance(TimeSpan::FromSeconds(1));
    Settle(1.0f);
    EXPECT_EQ(CurrentFuel(), 46);
    EXPECT_EQ(Fuel().fuelTankTextLeft->text, "46");

    // A day is 288 intervals, far more than the 54 units missing, so the cap at 100 decides the
    // result.
    clock.Advance(TimeSpan::FromDays(1));
    Settle(1.0f);
    EXPECT_EQ(CurrentFuel(), 100) << "the surplus is lost";
    // A carry of exactly five minutes is legal, so the bound lies one second above it.
    EXPECT_LT(clock.Now() - *DateTime::ParseExact(LastRefillText(), "MM/dd/yy H:mm:ss"), TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(1))
        << "the time keeps advancing while the tank is full";
}

// With the saved time ahead of the clock the elapsed time is negative. No unit is granted and the
// saved text must stay as it was, so counting resumes only once the clock has passed it.
TEST_F(FuelTank, AClockSetBackNeitherRefillsNorLosesTheSavedTime)
{
    const DateTime saved = clock.Now() + TimeSpan::FromHours(2);
    SaveLastRefill(saved);
    OpenMenuWith(10);
    Settle(2.0f);
    EXPECT_EQ(CurrentFuel(), 10);
    EXPECT_EQ(LastRefillText(), Text(saved));

    clock.Set(saved + TimeSpan::FromMinutes(5));
    Settle(1.0f);
    EXPECT_EQ(CurrentFuel(), 10) << "five minutes past the saved time is not more than five";
    clock.Advance(TimeSpan::FromSeconds(1));
    Settle(1.0f);
    EXPECT_EQ(CurrentFuel(), 11);
}

TEST_F(FuelTank, AnUnreadableRefillTimeStartsCountingFromNow)
{
    prefs.SetString(FuelController::lastRewardKey, "yesterday-ish");
    OpenMenuWith(10);
    EXPECT_EQ(LastRefillText(), Text(clock.Now()));
    // Eleven minutes from the replaced time hold two steps, as 660 s and 360 s are both over 300;
    // the last 60 s are carried, so 10 becomes 12.
    clock.Advance(TimeSpan::FromMinutes(11));
    Settle(1.0f);
    EXPECT_EQ(CurrentFuel(), 12);
}

TEST_F(FuelTank, GaugeFillsWithItsOffsets)
{
    struct Case {
        int fuel, capacity;
        float fill;
    };
    // 0 and 1 have no offset. 49 of 100 gains 0.03 and 50 of 100 loses 0.03, so the fill drops
    // from 0.52 to 0.47 across the half. The side is judged by the share of the capacity: 74 of
    // 150 is under half and still gains.
    for (const Case c : {Case{0, 100, 0.0f}, Case{1, 100, 0.01f}, Case{49, 100, 0.52f}, Case{50, 100, 0.47f}, Case{100, 100, 0.97f},
                         Case{74, 150, 74.0f / 150 + 0.03f}}) {
        EXPECT_NEAR(FuelController::GaugeFill(c.fuel, c.capacity), c.fill, 1e-5f) << c.fuel << " of " << c.capacity;
    }
    OpenMenuWith(49);
    EXPECT_NEAR(Fuel().fuelTankProgressBar->fillAmount, 0.52f, 1e-5f);
    EXPECT_EQ(Fuel().fuelTankTextRight->text, "<size=70%><color=#95A637>/100</size><sprite=0>");
    EXPECT_NE(Fuel().fuelCostText->text.find("> 5<sprite=0>"), std::string::npos) << Fuel().fuelCostText->text;
}

TEST_F(FuelTank, BuyingTwentyFiveFillsUpToTheCapacityAtTheFullPrice)
{
    // 90 plus 25 would be 115; the cap cuts it to 100 while the price stays at 150, which leaves
    // 850 coins.
    OpenMenuWith(90, 1000);
    Tap("fuelPlusButton");
    Settle();
    Tap("FuelCard_0");
    Settle();
    ASSERT_TRUE(Fuel().IsConfirmationWindowOpen());
    EXPECT_EQ(Fuel().confirmWindow_buttonText->text, "150 <sprite=0>");
    // One commit means that the fuel and the coins are saved together, so a stop can't leave one
    // without the other.
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("confirmButton"); }), 1);
    Tap("confirmButton");  // one tap per opening
    Settle();
    EXPECT_EQ(CurrentFuel(), 100);
    EXPECT_EQ(BalanceManager::coins, 850);
    EXPECT_EQ(prefs.GetInt("coins"), 850);
    EXPECT_TRUE(Fuel().IsWindowOpen()) << "a purchase goes back to the fuel window";
}

TEST_F(FuelTank, TankUpgradesCostThreeHundredThenFiveHundredGemsAndFillTheNewTank)
{
    OpenMenuWith(20, 0, 1000);
    Tap("fuelPlusButton");
    Settle();
    // Pairs of gems left and new capacity: 1000 - 300 = 700 with 150, then 700 - 500 = 200 with
    // 200. The second round taps the card without reopening anything, so it relies on a purchase
    // leading back to the fuel window.
    for (const auto& [gems, capacity] : {std::pair{700, 150}, std::pair{200, 200}}) {
        Tap("FuelCard_2");
        Settle();
        EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("confirmButton"); }), 1);
        Settle();
        EXPECT_EQ(BalanceManager::gems, gems);
        EXPECT_EQ(GameDataManager::I->GetTankCapacity(), capacity);
        EXPECT_EQ(CurrentFuel(), capacity);
    }
    // Level 2 is the last one: the card swaps its content for the maxed view and can't be pressed.
    EXPECT_EQ(prefs.GetInt("TankLevel"), 2);
    EXPECT_TRUE(Fuel().card3Maxed->activeSelf());
    EXPECT_FALSE(Fuel().card3Content->activeSelf());
    EXPECT_FALSE(Fuel().btn3->interactable);
    EXPECT_TRUE(Fuel().windowTanks[2]->activeSelf());
}

TEST_F(FuelTank, AFullTankShowsMaxOnBothPriceButtonsButKeepsTheUpgrade)
{
    OpenMenuWith(100, 1000, 1000);
    Tap("fuelPlusButton");
    Settle();
    for (auto [button, label] : {std::pair{Fuel().btn1, Fuel().btn1Text}, std::pair{Fuel().btn2, Fuel().btn2Text}}) {
        EXPECT_EQ(label->text, "<color=#D7BC7F>MAX");
        EXPECT_FALSE(button->interactable);
    }
    // The upgrade stays on sale because it raises the capacity, where the other two cards only
    // fill what is there.
    EXPECT_TRUE(Fuel().btn3->interactable);
    EXPECT_EQ(Fuel().btn3Text->text, "300 <sprite=1>");
    // 1000 coins would cover the price, so only the full tank can be what keeps the confirmation
    // closed.
    Tap("FuelCard_0");
    Settle();
    EXPECT_FALSE(Fuel().IsConfirmationWindowOpen());
    EXPECT_EQ(BalanceManager::coins, 1000);
}

TEST_F(FuelTank, TooFewCoinsOrGemsOpenTheNotEnoughWindowAndSpendNothing)
{
    // The amounts lie below both prices: 100 coins against 150, and 5 gems against 20.
    OpenMenuWith(10, 100, 5);
    Tap("fuelPlusButton");
    Settle();
    Tap("FuelCard_1");
    Settle();
    EXPECT_TRUE(StoreController::I->notEnoughGemsWindow->gameObject().activeSelf());
    EXPECT_FALSE(Fuel().IsWindowOpen());
    EXPECT_FALSE(Fuel().IsConfirmationWindowOpen());
    Tap("notEnoughGemsCloseButton");
    Settle();
    EXPECT_TRUE(Fuel().IsWindowOpen()) << "closing the not-enough-gems window brings the fuel window back";
    // A shortage of coins shows the menu's own window, not the one used for gems above.
    Tap("FuelCard_0");
    Settle();
    EXPECT_TRUE(Menu().notEnougBalanceWindowVisible);
    EXPECT_EQ(Menu().notEnoughBalanceText->text, TextManager::NEW_PROMPT_1);
    EXPECT_EQ(CurrentFuel(), 10);
    EXPECT_EQ(BalanceManager::coins, 100);
    EXPECT_EQ(BalanceManager::gems, 5);
}

TEST_F(FuelTank, PlayTakesTheCostFirstAndWithTooLittleOpensTheWindowInstead)
{
    OpenMenuWith(4);
    Tap("playBtn");
    // Three seconds leave a run time to start, so the scene check would notice one.
    Settle(3.0f);
    EXPECT_EQ(SceneManager::ActiveScene().name, "menu") << "no run starts";
    EXPECT_EQ(CurrentFuel(), 4);
    EXPECT_TRUE(Fuel().IsWindowOpen());
    Back();
    Settle();
    EXPECT_FALSE(Fuel().IsWindowOpen());

    prefs.SetInt("CurrentFuel", 5);
    // 5 - 5 = 0 is checked before any Settle, so the tap itself has to take the cost.
    Tap("playBtn");
    EXPECT_EQ(CurrentFuel(), 0) << "a cost equal to the tank is allowed";
}

TEST_F(FuelTank, TheOnboardingRefillsOnceForFree)
{
    // Two units are below the run's cost of 5 and the onboarding isn't marked as done, so the
    // first tap on play starts it.
    OpenMenuWith(2, 0, 0, false);
    EXPECT_FALSE(Fuel().plusButton->gameObject().activeSelf());
    Tap("playBtn");
    Settle();
    EXPECT_TRUE(Fuel().onboardingInProgress);
    EXPECT_TRUE(Fuel().plusButton->gameObject().activeSelf());
    Back();
    EXPECT_TRUE(Fuel().onboardingInProgress) << "the back key waits for the onboarding";
    Tap("fuelPlusButton");
    Settle(2.0f);
    EXPECT_EQ(Fuel().btn2Text->text, TextManager::INGAME_STUFF_7);
    Tap("FuelCard_1");
    Settle(2.0f);
    ASSERT_TRUE(Fuel().IsConfirmationWindowOpen());
    EXPECT_EQ(Fuel().confirmWindow_buttonText->text, TextManager::INGAME_STUFF_7);
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("confirmButton"); }), 1) << "the free fuel and the onboarding's end together";
    Settle(2.0f);
    EXPECT_EQ(CurrentFuel(), 100);
    EXPECT_EQ(BalanceManager::gems, 0);
    EXPECT_TRUE(prefs.GetBool(FuelController::onboardingKey));
    EXPECT_FALSE(Fuel().onboardingInProgress);
    EXPECT_FALSE(Fuel().onboardingParent->gameObject().activeSelf());
    EXPECT_TRUE(Fuel().IsWindowOpen());
    EXPECT_EQ(Fuel().menuDisplay->gameObject().parent()->name, "BarCanvas") << "the gauge went back to its place";
    EXPECT_TRUE(Fuel().menuPlusButtonExtenders[0]->activeSelf());

    Tap("fuelWindowCloseBtn");
    Settle();
    // Short of fuel a second time, now with the onboarding key saved: the ordinary window opens
    // and the same card has its price in gems again.
    prefs.SetInt("CurrentFuel", 2);
    Tap("playBtn");
    Settle();
    EXPECT_FALSE(Fuel().onboardingInProgress) << "the free refill never repeats";
    EXPECT_TRUE(Fuel().IsWindowOpen());
    EXPECT_EQ(Fuel().btn2Text->text, "20 <sprite=1>");
}

TEST_F(FuelTank, TheFullTankNotificationFollowsEveryChangeOfTheTank)
{
    OpenMenuWith(100);
    // The refill time has to be saved first, as the fire time is worked out from it when the fuel
    // changes. 30 missing units take 150 minutes, so 11:58:30 becomes 14:28:30, and ten seconds
    // are added.
    SaveLastRefill(DateTime(2027, 1, 2, 11, 58, 30));
    GameDataManager::I->SetCurrentFuel(70);
    const RecordingNotifications::Entry* pending = FuelNotification();
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->notification.fireTime, DateTime(2027, 1, 2, 14, 28, 40));
    EXPECT_EQ(pending->notification.intentData, "fuel");
    EXPECT_EQ(pending->channelId, "fuelFullNotifChannel");
    EXPECT_EQ(notifications.Channels().at("fuelFullNotifChannel").name, "Fuel Full Channel");
    EXPECT_EQ(pending->notification.title, TextManager::NOTIF_TANK_REFILL_1_TITLE);

    // Full at 01:10:00 in the night: shown at 10:10:10.
    SaveLastRefill(DateTime(2027, 1, 2, 21, 10, 0));
    // 48 missing units take 240 minutes, which carries 21:10:00 past midnight. The shift out of
    // the night then replaces the hour and keeps the minutes and seconds.
    GameDataManager::I->SetCurrentFuel(100 - 48);
    // Looked up again through the saved ID, since the entry found before belonged to the
    // notification that is now replaced.
    ASSERT_NE(FuelNotification(), nullptr);
    EXPECT_EQ(FuelNotification()->notification.fireTime, DateTime(2027, 1, 3, 10, 10, 10));
    EXPECT_EQ(FuelNotification()->notification.text, TextManager::NOTIF_TANK_REFILL_2_TEXT);
    EXPECT_EQ(notifications.PendingOn("fuelFullNotifChannel").size(), 1u) << "the earlier one was replaced";

    GameDataManager::I->SetCurrentFuel(100);
    EXPECT_TRUE(notifications.PendingOn("fuelFullNotifChannel").empty()) << "a full tank cancels it";
}

} // namespace
} // namespace dh::test
