/*
 * Checks how the garage car mirrors the saved upgrades and how it moves when an upgrade is bought
 * or a new car drops in. The tests write levels through GameDataManager first and then ask the
 * menu or the car to show them, since the car's look follows the saved data. Animations and the
 * physics drop run only while the runner steps, so the tests compare positions, sprites and flags
 * before, during and after the stepping.
 */
#include "menu/MenuFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UIImage.h"

namespace dh {
namespace {

class CarUIObjectTest : public test::MenuFixture {
protected:
    // The data has to be saved before SetActualCar, which makes the menu show the selected car
    // from it. Unlocking comes before selecting.
    void ShowCar(int car, std::vector<int> levels)
    {
        GameDataManager::I->SetUpgradeLevels(car, levels);
        GameDataManager::I->UnlockCar(car);
        GameDataManager::I->SetCarID(car);
        Menu().SetActualCar();
    }
};

TEST_F(CarUIObjectTest, PartsFollowTheSavedLevelsAndArmourThreeSwapsTheHook)
{
    OpenMenu();
    ShowCar(4, {1, 0, 2, 1, 0, 0, 0, 0});
    CarUIObject& car = GarageCar();
    EXPECT_TRUE(car.turbo->gameObject().activeSelf());
    EXPECT_TRUE(car.gun->gameObject().activeSelf());
    // The third level is the armour: 2 shows armors[1] and leaves armors[2] hidden, and raising it
    // to 3 below also changes the hook's sprite.
    EXPECT_TRUE(car.armors[1]->gameObject().activeSelf());
    EXPECT_FALSE(car.armors[2]->gameObject().activeSelf());
    ASSERT_NE(car.hook, nullptr);
    EXPECT_EQ(car.hook->GetSprite()->name, "cars/hook");
    ShowCar(4, {1, 0, 3, 1, 0, 0, 0, 0});
    EXPECT_EQ(car.hook->GetSprite()->name, car.upgradedHookSprite);
    for (size_t id = 0; id < Menu().carUIObjects.size(); ++id) {
        EXPECT_EQ(Menu().carUIObjects[id]->gameObject().activeSelf(), id == 4) << id;
    }
}

TEST_F(CarUIObjectTest, OnlyCarsFourFiveAndEightAdjustTheirWheels)
{
    OpenMenu();
    for (int id = 0; id < GameDataManager::I->gameData.carCount; ++id) {
        // Only the second level, the tires, is 1, so the wheels should carry wheelSprites[1] on
        // each car.
        ShowCar(id, {0, 1, 0, 0, 0, 0, 0, 0});
        CarUIObject& car = GarageCar();
        for (UIImage* wheel : car.wheelImgs) {
            const float scale = wheel->transform().localScale.x;
            const float expected = id == 5 ? 1.1f : id == 8 ? 0.65f : 1.0f;
            EXPECT_FLOAT_EQ(scale, expected) << "car " << id;
            const Vector2 native{wheel->GetSprite()->pixelRect.width, wheel->GetSprite()->pixelRect.height};
            const bool nativeSize = wheel->rectTransform().sizeDelta == native;
            // Reads as a condition: cars 4 and 8 must have their wheels at the sprite's native
            // pixel size, while for the others either size is accepted.
            EXPECT_TRUE(nativeSize || (id != 4 && id != 8)) << "car " << id;
            EXPECT_EQ(wheel->GetSprite()->name, car.wheelSprites[1]) << "car " << id;
        }
    }
}

TEST_F(CarUIObjectTest, TheFirstTurboDropsInAndALaterOneDoesNot)
{
    OpenMenu();
    CarUIObject& car = GarageCar();
    const float restingY = car.turbo->anchoredPosition.y;
    // The level is raised before the animation is asked for, going from 0 to 1 here and from 1 to
    // 2 further down. Only the step from 0 lifts the turbo above its resting place.
    GameDataManager::I->IncreaseCarUpdateLevel(0, CarUpgrade::Turbo, 1);
    car.GetTurboAnimation(1);
    EXPECT_GT(car.turbo->anchoredPosition.y, restingY);
    runner.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(car.turbo->anchoredPosition.y, restingY);
    GameDataManager::I->IncreaseCarUpdateLevel(0, CarUpgrade::Turbo, 1);
    car.GetTurboAnimation(1);
    EXPECT_FLOAT_EQ(car.turbo->anchoredPosition.y, restingY);
}

TEST_F(CarUIObjectTest, ATirePurchaseChangesTheWheelsAtTheBottomOfTheDip)
{
    OpenMenu();
    CarUIObject& car = GarageCar();
    GameDataManager::I->IncreaseCarUpdateLevel(0, CarUpgrade::Tire, 1);
    const float bodyY = car.carBody->anchoredPosition.y;
    car.AnimatePurchasedUpgrades({{CarUpgrade::Tire, 1}}, 0);
    // At 0.8 of animationTime the old wheels must still be on although the new level is already
    // saved. At 1.1 the sprite has changed and the body is below its resting height, so the swap
    // is hidden in the dip. After 5.1 in all the body is back.
    runner.StepSeconds(car.animationTime * 0.8f);
    EXPECT_EQ(car.wheelImgs[0]->GetSprite()->name, car.wheelSprites[0]);
    runner.StepSeconds(car.animationTime * 0.3f);
    EXPECT_EQ(car.wheelImgs[0]->GetSprite()->name, car.wheelSprites[1]);
    EXPECT_LT(car.carBody->anchoredPosition.y, bodyY);
    runner.StepSeconds(car.animationTime * 4.0f);
    EXPECT_NEAR(car.carBody->anchoredPosition.y, bodyY, 0.01f);
}

TEST_F(CarUIObjectTest, TheDroppedCarLandsOnTheFloorShakesTheGarageOnceAndDropsOnlyOnce)
{
    OpenMenu();
    CarUIObject& car = GarageCar();
    // Read before PrepareForCarDrop lifts the body to 1200, because the landing is compared with
    // this height.
    const float restingY = car.carBody->anchoredPosition.y;
    Menu().PrepareForCarDrop();
    EXPECT_FLOAT_EQ(car.carBody->anchoredPosition.y, 1200.0f);
    Menu().DropCar();
    // Set by DropCar itself, before a frame has run, so it says that the drop has begun and not
    // that the car has landed.
    EXPECT_TRUE(Menu().hasFallenAlready);
    bool shook = false;
    for (int frame = 0; frame < 240; ++frame) {
        runner.Step();
        // The shake is temporary, so the rotation is sampled after each of the 240 frames and
        // remembered; looking only at the end could miss it.
        shook = shook || Menu().garageBG->localRotation != 0.0f;
    }
    EXPECT_TRUE(shook);
    EXPECT_TRUE(Menu().carDropSmoke->activeSelf());
    EXPECT_FALSE(Menu().canShakeCamOnFall);
    // The body comes to rest by physics, so it need not return to its exact authored height; 60
    // units either way are accepted.
    EXPECT_NEAR(car.carBody->anchoredPosition.y, restingY, 60.0f) << "the car stands on the floor";

    // A second landing in the same scene neither drops nor shakes again.
    Menu().PrepareForCarDrop();
    Menu().canShakeCamOnFall = false;
    Menu().DropCar();
    runner.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(Menu().garageBG->localRotation, 0.0f);
}

TEST_F(CarUIObjectTest, LeavingTheMapAfterANewCarWasRevealedDropsItOnce)
{
    OpenMenu();
    Menu().MapIn();
    runner.StepSeconds(0.6f);
    // Marks the current car as waiting to be dropped while the map is open; MapOut then starts the
    // drop.
    Menu().SetDropCar(GameDataManager::I->CarID());
    Menu().MapOut();
    runner.StepSeconds(0.5f);
    // A simulated body half a second after leaving the map shows that physics has taken over the
    // car.
    EXPECT_TRUE(GarageCar().carBody->gameObject().GetComponent<Rigidbody2D>()->simulated());
    runner.StepSeconds(3.0f);
    EXPECT_TRUE(Menu().hasFallenAlready);
    // -1 means that no car is waiting, so the second trip to the map and back must leave the
    // garage still.
    EXPECT_EQ(Menu().dropCar(), -1);
    Menu().MapIn();
    runner.StepSeconds(0.6f);
    Menu().MapOut();
    runner.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Menu().garageBG->localRotation, 0.0f);
}

} // namespace
} // namespace dh
