/*
 * Exercises buying car upgrades in the garage through taps on the real menu. A tap on a card opens
 * the upgrade window for its kind, the buy button raises the level and takes the coins, and the
 * card, window, balance and store must then agree. Time is stepped between actions because windows
 * and cards move over several frames. Some tests change levels or price tables directly and then
 * call the panel's refresh method, so that the cards show the new values.
 */
#include "menu/MenuFixture.h"
#include "menu/MenuController.h"
#include "platform/store/Prefs.h"
#include "platform/tween/WTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "support/StoreCommits.h"

namespace dh {
namespace {

class UpgradesTest : public test::MenuFixture {
protected:
    // Taps the card only when its kind is not already active, since a tap on the open card would
    // close the window. Each purchase is then one tap and one frame.
    void Buy(CarUpgrade kind, int times)
    {
        if (Panel().activeUpgrade != static_cast<int>(kind)) {
            Tap("Upgrade_" + std::string(kindNames[static_cast<size_t>(kind)]));
            runner.StepSeconds(1.0f);
        }
        for (int i = 0; i < times; ++i) Tap("buyButton");
    }
    // Indexed by the value of CarUpgrade, so the order must follow that enum. Fuel, for example,
    // is 4 and gives the object name "Upgrade_Fuel".
    static constexpr std::array<const char*, carUpgradeKinds> kindNames{"Turbo", "Tire", "Armor", "Weapon",
                                                                        "Fuel", "Weight", "Engine", "Transmission"};
};

TEST_F(UpgradesTest, BuyingSpendsTheCoinsRaisesTheLevelAndRefreshesThePrices)
{
    OpenMenu();
    const int price = GameDataManager::I->gameData.GetUpgradePrice(0, CarUpgrade::Fuel, 0);
    // The count covers opening the window as well as the purchase, and both together may write the
    // store once.
    EXPECT_EQ(test::CommitsOf(prefs, [&] { Buy(CarUpgrade::Fuel, 1); }), 1);
    EXPECT_EQ(BalanceManager::coins, 2000 - price);
    EXPECT_EQ(Level(CarUpgrade::Fuel), 1);
    // Fuel is slot 4 of the saved array, and no other slot may move.
    EXPECT_EQ(Prefs::Current().GetIntArray("car0"), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0}));
    const int next = GameDataManager::I->gameData.GetUpgradePrice(0, CarUpgrade::Fuel, 1);
    EXPECT_EQ(Card(CarUpgrade::Fuel).upgradePriceText->text, MenuController::FormatAmount(next) + " <sprite=0>");
    // The balance text is compared half a second after the purchase, while the card's price had to
    // be right at once.
    runner.StepSeconds(0.5f);
    EXPECT_EQ(Menu().coinText->text, MenuController::FormatAmount(BalanceManager::coins) + " <sprite=0>");
    // Buying Fuel leaves the turbo tutorial flag unset; only the Turbo purchases below bring it.
    EXPECT_FALSE(Prefs::Current().HasKey("showTurboTutorial"));
    Buy(CarUpgrade::Turbo, 2);
    EXPECT_TRUE(Prefs::Current().GetBool("showTurboTutorial"));
}

TEST_F(UpgradesTest, FiveDigitPricesAreGroupedOnTheCardAndPlainOnTheButton)
{
    OpenMenu(50000);
    // A base price of 12345 times a multiplier of 1 makes the first Engine level cost exactly
    // 12345.
    GameDataManager::I->gameData.basicEngineUpgradePrices[0] = 12345;
    GameDataManager::I->gameData.carUpgradePricesMultipliers[0] = 1;
    Panel().SetUpgradesPriceColor();
    EXPECT_EQ(Card(CarUpgrade::Engine).upgradePriceText->text, "12 345 <sprite=0>");
    Tap("Upgrade_Engine");
    EXPECT_EQ(Window().buyButtonText->text, "12345 <sprite=0>");
    // Groups of three are counted from the right: 999 stays whole, 1000 gets one space and 1234567
    // gets two.
    for (const auto& [amount, text] : {std::pair{0LL, "0"}, {999LL, "999"}, {1000LL, "1 000"}, {694200LL, "694 200"}, {1234567LL, "1 234 567"}}) {
        EXPECT_EQ(MenuController::FormatAmount(amount), text);
    }
}

TEST_F(UpgradesTest, TheLastLevelColoursEverySegmentPulsesThemTwiceAndMaxesTheButton)
{
    OpenMenu(100000);
    // Tire has three levels, so a start at 2 leaves exactly one to buy.
    GameDataManager::I->IncreaseCarUpdateLevel(0, CarUpgrade::Tire, 2);
    Panel().SetUpgradeUIObjects();
    Buy(CarUpgrade::Tire, 1);
    UpgradeUIObject& preview = *Panel().previewUIObject;
    runner.StepSeconds(0.2f);
    // 0.2 seconds in, the segment is caught while enlarged; a second later it must be back at
    // scale 1.
    EXPECT_GT(preview.upgradeBarImgs[0]->transform().localScale.x, 1.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Card(CarUpgrade::Tire).upgradeBarImgs[i]->color, Card(CarUpgrade::Tire).barColors[3]) << i;
    }
    EXPECT_EQ(Card(CarUpgrade::Tire).upgradePriceText->text, "MAX");
    EXPECT_FALSE(Window().buyButton->interactable);
    EXPECT_EQ(Window().buyButtonText->text, TextManager::maxedText);
    EXPECT_FLOAT_EQ(Window().buyButton->gameObject().GetComponent<UIImage>()->color.a, 0.0f);
    runner.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(preview.upgradeBarImgs[0]->transform().localScale.x, 1.0f);

    // A kind without levels has nothing to colour or pulse.
    GameDataManager::I->maxUpdateLevels[static_cast<size_t>(CarUpgrade::Weight)] = 0;
    Card(CarUpgrade::Weight).Set(true);
    // -1 means that no segment was upgraded.
    EXPECT_EQ(Card(CarUpgrade::Weight).upgradedBarIndex, -1);
}

TEST_F(UpgradesTest, TouchingAnotherCardSwitchesTheWindowAndTheOpenCardClosesIt)
{
    OpenMenu();
    Tap("Upgrade_Turbo");
    runner.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Card(CarUpgrade::Turbo).rectTransform().anchoredPosition.y, UpgradeUIObject::openedY);
    EXPECT_FALSE(Shown(Menu().playBtnBg));
    Tap("Upgrade_Armor");
    // 0.3 seconds must be enough for the old card to drop, the new one to rise and the window to
    // come to rest.
    runner.StepSeconds(0.3f);
    EXPECT_EQ(Panel().activeUpgrade, static_cast<int>(CarUpgrade::Armor));
    EXPECT_TRUE(Window().visible);
    EXPECT_FALSE(Window().IsMoving());
    EXPECT_EQ(Window().headerText->text, TextManager::GetUpgradeName(CarUpgrade::Armor));
    EXPECT_EQ(Panel().previewUIObject->carUpgrade, CarUpgrade::Armor);
    EXPECT_FLOAT_EQ(Card(CarUpgrade::Turbo).rectTransform().anchoredPosition.y, UpgradeUIObject::closedY);
    EXPECT_FLOAT_EQ(Card(CarUpgrade::Armor).rectTransform().anchoredPosition.y, UpgradeUIObject::openedY);
    Tap("Upgrade_Armor");
    runner.StepSeconds(1.0f);
    // -1 stands for no open card.
    EXPECT_EQ(Panel().activeUpgrade, -1);
    EXPECT_FALSE(Window().visible);
    EXPECT_TRUE(Shown(Menu().playBtnBg));
}

TEST_F(UpgradesTest, ASilentHideKeepsThePartsBoughtAndTheCloseHandsThemToTheCar)
{
    OpenMenu(100000);
    Buy(CarUpgrade::Armor, 2);
    Buy(CarUpgrade::Weapon, 1);
    // Levels are summed per kind, so two Armor purchases make one entry of 2.
    const std::map<CarUpgrade, int> bought{{CarUpgrade::Armor, 2}, {CarUpgrade::Weapon, 1}};
    EXPECT_EQ(Window().purchasedUpgrades, bought);
    // The not-enough window takes the upgrade window's place without counting as a close: the
    // record of bought parts must survive both its arrival and its departure, and the car must not
    // start fitting them yet.
    Menu().NotEnoughBalanceWindowIn(BalanceManager::BalanceType::Coins);
    runner.StepSeconds(0.6f);
    EXPECT_EQ(Window().purchasedUpgrades, bought);
    EXPECT_FALSE(GarageCar().IsAnimating());
    Menu().NotEnoughBalanceWindowOut();
    runner.StepSeconds(0.6f);
    EXPECT_EQ(Window().purchasedUpgrades, bought);

    Tap("closeButton");
    // The car is looked at while the parts are still being fitted. Two Armor levels switch on the
    // first two armour pieces and one Weapon level the gun.
    runner.StepSeconds(0.45f);
    EXPECT_TRUE(GarageCar().IsAnimating());
    EXPECT_TRUE(GarageCar().armors[0]->gameObject().activeSelf());
    EXPECT_TRUE(GarageCar().armors[1]->gameObject().activeSelf());
    EXPECT_TRUE(GarageCar().gun->gameObject().activeSelf());
    runner.StepSeconds(3.0f);
    EXPECT_FALSE(GarageCar().IsAnimating());
}

} // namespace
} // namespace dh
