/*
 * Checks that a level controller can press a button from code, without going through pointer hit
 * testing. The shared click string must grow on the first press and stay the same when the button
 * is disabled or inactive.
 */
#include "platform/ui/UiFixture.h"
#include "presentation/MyVirtualCursor.h"
#include "run/LevelController.h"

using namespace dh;
using namespace dh::test;

namespace {

class ClickButtonTest : public UiFixture {
protected:
    LevelController& Run()
    {
        GameObject& object = GameObject::Create("LevelController");
        object.SetActive(false);  // pressing buttons needs no running section
        auto& run = object.AddComponent<LevelController>();
        run.myVirtualCursor = &object.AddComponent<MyVirtualCursor>();
        return run;
    }
};

TEST_F(ClickButtonTest, PressesAButtonEvenUnderAnotherElementButNotWhenItIsOff)
{
    LevelController& run = Run();
    Button& garage = ButtonAt("Garage", {960, 300}, {300, 160});
    // This is larger than the button and created after it, so it lies over the point a real touch
    // would use.
    Element("Cover", {960, 300}, {600, 400});
    runner.Step();

    run.ClickButton(&garage);
    EXPECT_EQ(clicks, "Garage ");

    garage.interactable = false;
    run.ClickButton(&garage);
    EXPECT_EQ(clicks, "Garage ");

    // Made interactable again so that only the inactive object can block the last press.
    garage.interactable = true;
    garage.gameObject().SetActive(false);
    run.ClickButton(&garage);
    EXPECT_EQ(clicks, "Garage ");
}

} // namespace
