/*
 * Plays the steel pass through the real menu and map: buying the track with gems, claiming a car's
 * bundle, and what cards, lamps, windows and the store show afterwards. A claim needs the
 * purchased track, an unlocked car and no earlier claim. Upgrade levels the car can take are added
 * to it, an item it can take nothing of pays coins, and the granted pairs are saved for the card
 * to list. The tests go through the map because the activate and claim buttons are there, and call
 * handlers directly where a button is hidden.
 */
#include "localization/MenuTextController.h"
#include "map/MapCardUIObject.h"
#include "menu/MenuFixture.h"
#include "menu/UpgradeSpritesManager.h"
#include "pass/SteelPassItemUIObject.h"
#include "pass/SteelPassManager.h"
#include "pass/SteelPassUIObject.h"
#include "pass/SteelPassWindow.h"
#include "pass/SteelPassWindowItemUIObject.h"
#include "shop/StoreController.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "support/StoreCommits.h"

namespace dh {
namespace {

using Levels = std::vector<int>;  // a car's saved upgrade array, in CarUpgrade order

// The real menu with the authored bundles. Car 0's: 2 Turbo (1 650 coins), 3 Engine
// (1 800), 1 Tire (500) and a 1 500 coin item.
class SteelPassTest : public test::MenuFixture {
protected:
    // Gems and levels are stored first, since OpenMenu creates the objects that read them. The
    // coins start at 0, so any later balance comes from the test itself.
    void OpenMenuWithGems(int gems, const Levels& car0 = Levels(carUpgradeKinds, 0))
    {
        prefs.SetInt("gems", gems);
        prefs.SetIntArray("car0", car0);
        OpenMenu(0);
    }
    void OpenMap()
    {
        Tap("mapBtn");
        runner.StepSeconds(1.0f);
    }
    // Needs the map open and the activate button showing. It does not check the outcome, so a test
    // can also use it for a purchase that must be refused.
    void Buy()
    {
        Tap("activateButton");
        runner.StepSeconds(1.0f);
        Tap("buyButton");
        runner.StepSeconds(1.0f);
    }
    static SteelPassManager& Pass() { return *SteelPassManager::I; }
    static SteelPassUIObject& Car(int id) { return *Pass().GetSteelPassUIObject(id); }
    static SteelPassWindow& PurchaseWindow() { return *SteelPassWindow::I; }
    // Keeps the order of the card's items, which lets a test compare the whole card at once.
    static std::vector<std::string> Texts(const SteelPassUIObject& car)
    {
        std::vector<std::string> texts;
        for (const SteelPassItemUIObject* item : car.items) texts.push_back(item->amountText->text);
        return texts;
    }
    // A missing image or sprite gives an empty name, so the comparison fails instead of the test
    // crashing.
    static std::string SpriteOf(const UIImage* image) { return image && image->GetSprite() ? image->GetSprite()->name : ""; }
    // Takes the parents into account: a button that is on inside a hidden panel counts as
    // inactive.
    static bool Active(const Component* c) { return c && c->gameObject().activeInHierarchy(); }
};

TEST_F(SteelPassTest, AClaimGrantsTheLevelsTheCarCanTakePaysTheRestInCoinsAndShowsWhatItGave)
{
    struct Case {
        const char* name;
        Levels before;
        std::vector<std::string> shown;  // the card before the claim
        Levels after;
        std::vector<int> saved;  // "claimedSteelPassItems0"
        int coins;
        bool turboTutorial;
    };
    // The second car has Engine at 4 of 6, so it takes two of the three levels, and the lost third
    // pays nothing: the coins stay at 1500. The last car can take no Turbo or Tire, so those items
    // pay in full and are saved with kind -1: 1650 + 500 + 1500 = 3650. With no Turbo level
    // granted, its turbo tutorial flag stays unset.
    const Case cases[] = {
        {"a fresh car", {0, 0, 0, 0, 0, 0, 0, 0}, {"+2", "+3", "+1", "1 500"}, {2, 1, 0, 0, 0, 0, 3, 0},
         {0, 2, 6, 3, 1, 1, -1, 1500}, 1500, true},
        {"Engine two below its top", {1, 2, 0, 0, 0, 0, 4, 0}, {"+2", "+2", "+1", "1 500"}, {3, 3, 0, 0, 0, 0, 6, 0},
         {0, 2, 6, 2, 1, 1, -1, 1500}, 1500, true},
        {"Tire and Turbo at their top", {8, 3, 0, 0, 0, 0, 1, 0}, {"+1 650", "+3", "+500", "1 500"}, {8, 3, 0, 0, 0, 0, 4, 0},
         {-1, 1650, 6, 3, -1, 500, -1, 1500}, 1650 + 500 + 1500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case restarts the whole menu, because a claim changes the save, the balance and
        // the cards.
        SetUp();
        OpenMenuWithGems(1000, c.before);
        OpenMap();
        Buy();
        EXPECT_EQ(Texts(Car(0)), c.shown);
        // Levels, claim flag, granted pairs and coins must reach the store in a single commit, so
        // no save can hold only part of a claim.
        EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("PassClaim_0"); }), 1);
        EXPECT_EQ(prefs.GetIntArray("car0"), c.after);
        EXPECT_EQ(prefs.GetIntArray("claimedSteelPassItems0"), c.saved);
        // One flag for each of the twelve cars, and only the claiming car's is set.
        EXPECT_EQ(prefs.GetIntArray("claimedSteelPasses"), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(BalanceManager::coins, c.coins);
        EXPECT_EQ(prefs.GetInt("coins"), c.coins);
        EXPECT_EQ(prefs.HasKey("showTurboTutorial"), c.turboTutorial);
        // The card now lists the granted pairs, every one marked, and offers no second claim.
        std::vector<std::string> granted;
        // Amounts sit at the odd indexes of the saved pairs. The coin item read "1 500" before the
        // claim and now reads "+1 500", with a plus like the others.
        for (size_t i = 0; i < c.saved.size(); i += 2) granted.push_back("+" + MenuController::FormatAmount(c.saved[i + 1]));
        EXPECT_EQ(Texts(Car(0)), granted);
        for (const SteelPassItemUIObject* item : Car(0).items) EXPECT_EQ(SpriteOf(item->claimMark), "pass/claim_done");
        EXPECT_FALSE(Active(Car(0).claimButton));
        runner.StepSeconds(0.5f);
        EXPECT_EQ(Menu().coinText->text, MenuController::FormatAmount(c.coins) + " <sprite=0>");
        TearDown();
    }
}

TEST_F(SteelPassTest, TheBoughtPartsFallOntoTheMapCarAfterAClaim)
{
    OpenMenuWithGems(1000);
    OpenMap();
    Buy();
    CarUIObject& mapCar = *MapController::I->GetMapCarUIObject(0);
    // The claim is what brings the turbo; the car starts without it.
    EXPECT_FALSE(mapCar.turbo->gameObject().activeSelf());
    Tap("PassClaim_0");
    // The animation must have begun by the frame of the tap itself, with no wait in between.
    EXPECT_TRUE(mapCar.IsAnimating());
    EXPECT_TRUE(mapCar.turbo->gameObject().activeSelf());
    runner.StepSeconds(3.0f);
    EXPECT_FALSE(mapCar.IsAnimating());
    // The bundle's one Tire level selects wheel sprite 1.
    EXPECT_EQ(mapCar.WheelSpriteName(0), mapCar.wheelSprites[1]);
}

TEST_F(SteelPassTest, TheTrackCostsItsGemsOnceAndTheActivateButtonGoesWithThePurchase)
{
    OpenMenuWithGems(0);
    // The balance is set relative to the authored price, so the test holds when that price
    // changes.
    BalanceManager::AddGems(Pass().costInGems - 1);
    OpenMap();
    ASSERT_TRUE(Active(Pass().activateSteelPassButton));
    EXPECT_EQ(SpriteOf(Pass().garageSteelPassLamp), "pass/lamp_off");
    // Car 0 is unlocked, but without the purchase there is nothing to claim.
    EXPECT_FALSE(Active(Car(0).claimButton));
    Buy();
    // One gem short: the shop's not-enough window takes the place of the purchase window.
    EXPECT_TRUE(StoreController::I->notEnoughGemsWindow->gameObject().activeSelf());
    EXPECT_FALSE(PurchaseWindow().IsOpen());
    EXPECT_FALSE(SteelPassManager::IsSteelPassPurchased());
    EXPECT_EQ(BalanceManager::gems, Pass().costInGems - 1);
    Tap("notEnoughGemsCloseButton");
    runner.StepSeconds(1.0f);
    EXPECT_FALSE(PurchaseWindow().IsOpen()) << "the purchase window is not brought back";

    // The balance now equals the price exactly, which must be enough and leave 0.
    BalanceManager::AddGems(1);
    Tap("activateButton");
    runner.StepSeconds(1.0f);
    // The window was opened beforehand, so the count covers the purchase alone.
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Tap("buyButton"); }), 1);
    runner.StepSeconds(1.0f);
    EXPECT_TRUE(SteelPassManager::IsSteelPassPurchased());
    EXPECT_EQ(prefs.GetInt("gems"), 0);
    EXPECT_EQ(Menu().gemText->text, "0 <sprite=1>");
    EXPECT_FALSE(PurchaseWindow().IsOpen());
    EXPECT_FALSE(Active(Pass().activateSteelPassButton));
    EXPECT_FALSE(PurchaseWindow().buyButton->interactable);
    EXPECT_EQ(SpriteOf(Pass().garageSteelPassLamp), "pass/lamp_on");
    // Lamp 1 is the lit one and lamp 0 the dark one. All twelve cars switch, the locked ones
    // included, because the purchase is for the whole track.
    for (int car = 0; car < 12; ++car) EXPECT_TRUE(Car(car).lamps[1]->activeSelf() && !Car(car).lamps[0]->activeSelf()) << car;
    EXPECT_TRUE(Active(Car(0).claimButton));

    // Neither the window nor a second purchase is possible any more.
    BalanceManager::AddGems(500);
    // Both methods are called directly, since the activate button is hidden by now. The 500 gems
    // must remain untouched.
    PurchaseWindow().ShowWindow();
    Pass().PurchasePass();
    runner.StepSeconds(1.0f);
    EXPECT_FALSE(PurchaseWindow().IsOpen());
    EXPECT_EQ(BalanceManager::gems, 500);
}

TEST_F(SteelPassTest, TheActivateButtonStandsBesideTheCurrentCarsCard)
{
    OpenMenuWithGems(0);
    GameDataManager::I->UnlockCar(1);
    OpenMap();
    // Finds the button's left edge in world space, takes the distance to the card's position and
    // divides by the button's world scale. The result is in the button's own units and does not
    // depend on the map's zoom: 11.5 world units at a scale of 0.5 give 23.
    const auto leftEdgeFromCard = [](int car) {
        const RectTransform& button = *Pass().activateSteelPassButton->gameObject().rectTransform();
        const Vector2 left = button.TransformPoint({button.rect().x, 0.0f});
        const Vector2 card = Vector2(MapController::I->GetMapCardUIObject(car)->transform().position());
        return (left.x - card.x) / button.lossyScale().x;
    };
    EXPECT_NEAR(leftEdgeFromCard(0), 23.0f, 0.5f);
    GameDataManager::I->SetCarID(1);
    // The button follows the car change within one frame.
    runner.Step();
    EXPECT_NEAR(leftEdgeFromCard(1), 23.0f, 0.5f);
}

TEST_F(SteelPassTest, ALockedCarCannotClaimAndItsInfoButtonSaysWhy)
{
    OpenMenuWithGems(1000);
    OpenMap();
    // The track is not bought yet, so that is the reason given; after the purchase the same kind
    // of button on car 1 speaks of rewards not unlocked.
    Tap("PassInfo_0");
    EXPECT_EQ(Pass().infoWindowText->text, TextManager::notPurchasedSteelPassInfo);
    runner.StepSeconds(3.0f);
    EXPECT_FALSE(Pass().infoWindow->gameObject().activeSelf()) << "the pop-up goes by itself";

    Buy();
    EXPECT_FALSE(Active(Car(0).infoButton));
    EXPECT_FALSE(Active(Car(1).claimButton));
    LogCapture log;
    // The claim button is hidden, so the handler is called directly to show that it refuses by
    // itself.
    Car(1).OnClaimButtonClick();
    EXPECT_TRUE(log.Contains("Steel pass already purchased or claimed!"));
    // A refused claim leaves no keys behind, not even a table of zeros.
    EXPECT_FALSE(prefs.HasKey("claimedSteelPasses"));
    EXPECT_FALSE(prefs.HasKey("claimedSteelPassItems1"));
    EXPECT_EQ(GameDataManager::I->GetTotalUpgrades(1), 0);
    EXPECT_EQ(BalanceManager::coins, 0);
    Tap("PassInfo_1");
    // 0.4 seconds are enough for the pop-up to reach full size, and too short for it to have gone
    // again.
    runner.StepSeconds(0.4f);
    EXPECT_EQ(Pass().infoWindowText->text, TextManager::steelPassRewardsNotUnlocked);
    EXPECT_FLOAT_EQ(Pass().infoWindow->localScale.x, 1.0f);

    // A claimed car cannot claim twice either.
    Tap("PassClaim_0");
    const int coins = BalanceManager::coins;
    // Clearing the log makes sure the message found below comes from this second attempt.
    log.Clear();
    Car(0).OnClaimButtonClick();
    EXPECT_TRUE(log.Contains("Steel pass already purchased or claimed!"));
    EXPECT_EQ(BalanceManager::coins, coins);
}

TEST_F(SteelPassTest, AProgressResetKeepsThePurchaseAndLetsUnlockedCarsClaimAgain)
{
    OpenMenuWithGems(1000);
    GameDataManager::I->UnlockCar(1);
    OpenMap();
    Buy();
    Tap("PassClaim_0");
    Tap("PassClaim_1");
    ASSERT_TRUE(SteelPassManager::IsSteelPassClaimed(1));
    GameDataManager::I->FinishGame(true);
    Menu().ResetProgress();
    EXPECT_TRUE(SteelPassManager::IsSteelPassPurchased());
    // The claim records are removed from the store, not rewritten as empty ones.
    EXPECT_FALSE(prefs.HasKey("claimedSteelPasses"));
    EXPECT_FALSE(prefs.HasKey("claimedSteelPassItems0"));
    EXPECT_FALSE(prefs.HasKey("claimedSteelPassItems1"));
    EXPECT_FALSE(SteelPassManager::IsSteelPassClaimed(0));
    // All three upgrade items are offered in full again, so the car's levels were reset as well.
    EXPECT_EQ(Texts(Car(0)), (std::vector<std::string>{"+2", "+3", "+1", "1 500"}));
    EXPECT_TRUE(Active(Car(0).claimButton));
    EXPECT_FALSE(Active(Car(1).claimButton)) << "car 1 is locked again";
    EXPECT_FALSE(Active(Pass().activateSteelPassButton));
    // Read after the reset, so the difference below is the bundle's 1500 coins alone.
    const int coins = BalanceManager::coins;
    Tap("PassClaim_0");
    EXPECT_EQ(prefs.GetIntArray("claimedSteelPassItems0"), (std::vector<int>{0, 2, 6, 3, 1, 1, -1, 1500}));
    EXPECT_EQ(BalanceManager::coins, coins + 1500);
}

TEST_F(SteelPassTest, CoinItemsUpTo2600ShowTheSmallPictureAndLargerOnesTheLarge)
{
    OpenMenuWithGems(0);
    // 2600 itself still belongs to the small picture; 2601 is the first to get the large one.
    for (const auto& [coins, sprite] : {std::pair{0, "pass/coins_small"}, {2600, "pass/coins_small"}, {2601, "pass/coins_large"}}) {
        EXPECT_EQ(Pass().GetCoinSprite(coins), sprite) << coins;
    }
    // Car 0's 1 500 coins and car 1's 3 000, on their cards.
    EXPECT_EQ(SpriteOf(Car(0).items[3]->icon), "pass/coins_small");
    EXPECT_EQ(SpriteOf(Car(1).items[3]->icon), "pass/coins_large");
    EXPECT_EQ(SpriteOf(Car(0).items[1]->icon), UpgradeSpritesManager::I->GetSteelPassSprite(CarUpgrade::Engine, 0));
}

TEST_F(SteelPassTest, TheRewardLineCountsTheUpgradeLevelsAndSaysWhetherCoinsComeToo)
{
    OpenMenuWithGems(0);
    struct Case {
        std::vector<SteelPassItem> bundle;
        int upgrades;
        bool coins;
    };
    const Case cases[] = {
        {{{CarUpgrade::Turbo, 2}, {CarUpgrade::Engine, 3}, {CarUpgrade::None, 900}}, 5, true},
        {{{CarUpgrade::Turbo, 2}, {CarUpgrade::Engine, 3}}, 5, false},
        {{{CarUpgrade::None, 900}}, 0, true},
    };
    for (const Case& c : cases) {
        // The start value -1 matches no expected count, so the coin-only case passes only if the
        // function writes its 0.
        int upgrades = -1;
        bool coins = false;
        SteelPassWindow::CountBundle(c.bundle, upgrades, coins);
        EXPECT_EQ(upgrades, c.upgrades);
        EXPECT_EQ(coins, c.coins);
    }
    EXPECT_EQ(SteelPassWindow::RewardInfo(5, true), "THIS CAR GETS 5 FREE UPGRADE LEVELS AND COINS");
    EXPECT_EQ(SteelPassWindow::RewardInfo(5, false), "THIS CAR GETS 5 FREE UPGRADE LEVELS");

    // The window for car 0, and again in German.
    OpenMap();
    Tap("activateButton");
    runner.StepSeconds(1.0f);
    SteelPassWindow& window = PurchaseWindow();
    // Car 0's bundle holds 2 + 3 + 1 = 6 levels and a coin item.
    EXPECT_EQ(window.rewardInfoText->text, SteelPassWindow::RewardInfo(6, true));
    ASSERT_EQ(window.windowItems.size(), 4u);
    EXPECT_EQ(window.windowItems[1]->headerText->text, "3X " + TextManager::GetUpgradeName(CarUpgrade::Engine));
    EXPECT_EQ(window.windowItems[3]->headerText->text, TextManager::coins);
    // The window uses the large picture even for 1500 coins, which get the small one on the card.
    EXPECT_EQ(SpriteOf(window.windowItems[3]->icon), "pass/coins_large");
    EXPECT_EQ(window.buyButtonText->text, std::to_string(Pass().costInGems) + " <sprite=1>");
    TextManager::ChangeLanguage(1);
    // Changing the language replaces the strings; this call puts them into the labels, including
    // those of a window that is already open.
    MenuTextController::I->SetTexts();
    EXPECT_EQ(window.rewardInfoText->text, "DIESES AUTO BEKOMMT 6 GRATIS-UPGRADESTUFEN UND MÜNZEN");
    EXPECT_EQ(window.infoText->text, TextManager::passInfo);
    EXPECT_EQ(window.windowItems[3]->headerText->text, TextManager::coins);
    EXPECT_EQ(Pass().activateButtonText->text, TextManager::activate);
    Back();
    runner.StepSeconds(1.0f);
    EXPECT_FALSE(window.IsOpen());
    EXPECT_TRUE(Menu().IsMapShown()) << "the back key closes the window before the map";
}

TEST_F(SteelPassTest, AnUpgradeBoughtInTheGarageLowersWhatTheBundleStillGives)
{
    OpenMenuWithGems(0, {0, 0, 0, 0, 0, 0, 3, 0});
    // The menu was opened with no coins, so the purchases need these.
    BalanceManager::AddCoins(5000);
    EXPECT_EQ(Texts(Car(0))[1], "+3");
    Tap("Upgrade_Engine");
    runner.StepSeconds(1.0f);
    Tap("buyButton");
    Tap("buyButton");
    // Engine goes from 3 to 5 of 6, so only one of the bundle's three levels still fits. The map
    // is never opened here: the card has to be up to date while out of sight.
    EXPECT_EQ(Level(CarUpgrade::Engine), 5);
    EXPECT_EQ(Texts(Car(0))[1], "+1");
}

} // namespace
} // namespace dh
