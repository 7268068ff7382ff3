/*
 * Sends touches at a canvas and checks which element receives them, mostly through the string of
 * button names that the fixture's clicks collects in order. A press goes to the topmost raycast
 * target under the finger, and a click needs the release over the same element. Sibling order,
 * canvas groups, active state and nested canvases each change who that is. A last test checks the
 * scale factor a canvas derives from the screen size.
 */
#include <gtest/gtest.h>

#include "platform/render/DrawList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFixture.h"

namespace dh::test {
namespace {

using EventSystemTest = UiFixture;

TEST_F(EventSystemTest, TheTopmostOverlappingElementTakesThePressAndClicksOnlyWhenReleasedOverIt)
{
    // Under spans 800 to 1000 and Over 900 to 1100, so 950 hits both and 820 just the lower one.
    // The later sibling is on top, and RaycastAll lists it first.
    ButtonAt("Under", {900, 500}, {200, 200});
    ButtonAt("Over", {1000, 500}, {200, 200});
    const std::vector<GameObject*> hits = EventSystem::RaycastAll({950, 500});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->name, "Over");
    EXPECT_EQ(hits[1]->name, "Under");

    Tap({950, 500});
    Tap({820, 500});
    EXPECT_EQ(clicks, "Over Under ");

    // Pressed on one, released on the other or on nothing: no click.
    Down(0, {1080, 500});
    Up(0, {820, 500});
    Down(0, {820, 500});
    Up(0, {1500, 900});
    EXPECT_EQ(clicks, "Over Under ");
}

TEST_F(EventSystemTest, AFullScreenFaderBlocksTouchesUnlessItLetsThemThrough)
{
    struct Case {
        const char* name;
        bool faderActive;
        bool raycastTarget;
        bool groupBlocks;
        bool reachesButton;
    };
    const Case cases[] = {
        {"fader shown", true, true, true, false},
        {"fader hidden", false, true, true, true},
        {"fader not a target", true, false, true, true},
        {"group lets touches through", true, true, false, true},
    };
    ButtonAt("Play", {960, 540}, {300, 160});
    // Added after the button and as large as the screen, so it lies over it; each case changes one
    // of the three conditions that let it block.
    GameObject& fader = Element("Fader", {960, 540}, {1920, 1080});
    auto& group = fader.AddComponent<CanvasGroup>();
    for (const Case& c : cases) {
        // The button and fader are shared by the cases, so clicks from the previous case must go
        // first.
        clicks.clear();
        fader.SetActive(c.faderActive);
        fader.GetComponent<UIImage>()->raycastTarget = c.raycastTarget;
        group.blocksRaycasts = c.groupBlocks;
        Tap({960, 540});
        EXPECT_EQ(clicks == "Play ", c.reachesButton) << c.name;
    }
}

TEST_F(EventSystemTest, TwoFingersHoldTwoButtonsAtOnceAndEachReleaseClicksItsOwn)
{
    Button& gas = ButtonAt("Gas", {1700, 200}, {200, 200});
    Button& brake = ButtonAt("Brake", {220, 200}, {200, 200});
    // Both presses are injected before a single step, so they arrive in the same frame.
    Input::InjectPointerDown(0, {1700, 200});
    Input::InjectPointerDown(1, {220, 200});
    runner.Step();
    EXPECT_TRUE(gas.IsPressed());
    EXPECT_TRUE(brake.IsPressed());

    Up(1, {220, 200});
    EXPECT_EQ(clicks, "Brake ");
    EXPECT_TRUE(gas.IsPressed());
    EXPECT_FALSE(brake.IsPressed());
    // A finger that slides but stays over its button keeps the press and still clicks.
    MoveTo(0, {1720, 210});
    Up(0, {1720, 210});
    EXPECT_EQ(clicks, "Brake Gas ");
}

TEST_F(EventSystemTest, NonInteractableButtonsAndGroupsDoNotClick)
{
    Button& off = ButtonAt("Off", {400, 400}, {200, 200});
    off.interactable = false;
    GameObject& panel = Element("Panel", {1200, 400}, {400, 400});
    // The panel takes no touches itself, which leaves its group as what keeps the button inside
    // from clicking.
    panel.GetComponent<UIImage>()->raycastTarget = false;
    panel.AddComponent<CanvasGroup>().interactable = false;
    ButtonAt("Inside", {1200, 400}, {200, 200}, &panel);
    Tap({400, 400});
    Tap({1200, 400});
    EXPECT_EQ(clicks, "");
    runner.Step(30);
    EXPECT_LT(off.GetComponent<UIImage>()->tint.r, 0.6f) << "the disabled look";
}

TEST_F(EventSystemTest, TapFindsAnElementByPathOrNameAndRefusesUnknownOrHiddenOnes)
{
    GameObject& window = Element("Window", {960, 540}, {800, 600});
    ButtonAt("Ok", {960, 400}, {300, 160}, &window);
    ButtonAt("Cancel", {960, 700}, {300, 160}, &window);
    // A path below the canvas, a bare name and a path that includes the canvas all find the
    // element. Each tap gets a frame of its own before the next.
    EXPECT_TRUE(Input::Tap("Window/Ok"));
    runner.Step();
    EXPECT_TRUE(Input::Tap("Cancel"));
    runner.Step();
    EXPECT_TRUE(Input::Tap("Canvas/Window/Ok"));
    runner.Step();
    EXPECT_EQ(clicks, "Ok Cancel Ok ");

    EXPECT_FALSE(Input::Tap("Window/Missing"));
    // Hiding the parent is enough to make the button inside it unreachable by name.
    window.SetActive(false);
    EXPECT_FALSE(Input::Tap("Ok"));
}

TEST_F(EventSystemTest, AnObjectDeactivatedWhileHeldHearsNothingMore)
{
    Button& button = ButtonAt("Close", {960, 540}, {200, 200});
    Down(0, {960, 540});
    button.gameObject().SetActive(false);
    runner.Step();
    // The button is active again before the release, so a click would follow if the press had
    // survived the deactivation.
    button.gameObject().SetActive(true);
    Up(0, {960, 540});
    EXPECT_EQ(clicks, "");
}

TEST_F(EventSystemTest, ANestedCanvasLiftsAButtonAboveTheOverlayThatCoversTheRest)
{
    Button& lifted = ButtonAt("Gas", {1700, 200}, {200, 200});
    ButtonAt("Pause", {200, 980}, {160, 160});
    Element("Overlay", {960, 540}, {1920, 1080}).GetComponent<UIImage>()->color = {0, 0, 0, 0.7f};
    auto& own = lifted.gameObject().AddComponent<Canvas>();
    // With its own sorting order the nested canvas rises above the overlay, although the button is
    // an earlier sibling. Pause has no such canvas and stays covered.
    own.overrideSorting = true;
    own.sortingOrder = 5;
    Tap({1700, 200});
    Tap({200, 980});
    EXPECT_EQ(clicks, "Gas ");

    // Drawn after the overlay: the last quad is the lifted button's.
    DrawList list;
    list.Begin({}, 1.0f, 0.0f, 1920, 1080);
    // All active canvases go into one list, so its end shows which was drawn last.
    for (Canvas* c : Canvas::Active()) c->Draw(list);
    ASSERT_GE(list.Vertices().size(), 4u);
    // The lifted button is 200 wide around 1700, so its left edge is at 1600; the overlay's edges
    // are at 0 and 1920.
    EXPECT_FLOAT_EQ(list.Vertices().back().x, 1600.0f);
    own.overrideSorting = false;
    Tap({1700, 200});
    EXPECT_EQ(clicks, "Gas ") << "back under the overlay";
}

TEST(CanvasScalerTest, MatchesWidthOrHeightOnALogarithmicMix)
{
    struct Case {
        int width, height;
        float match, scale;
    };
    // The width ratio to 1920 and the height ratio to 1080 are blended by their logarithms. For
    // 2400 by 1080 they are 1.25 and 1, and an even mix gives the square root of 1.25, about
    // 1.118, not the plain average 1.125.
    const Case cases[] = {
        {1920, 1080, 0.5f, 1.0f}, {3840, 2160, 0.0f, 2.0f}, {2400, 1080, 0.0f, 1.25f},
        {2400, 1080, 1.0f, 1.0f}, {2400, 1080, 0.5f, 1.118034f}, {960, 540, 1.0f, 0.5f},
    };
    // This test has no fixture, so it resets the shared runtime itself before and after.
    HeadlessRunner::ResetRuntime();
    GameObject& root = GameObject::Create("Canvas");
    root.MakeRectTransform();
    auto& canvas = root.AddComponent<Canvas>();
    for (const Case& c : cases) {
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.width, c.height), c.scale, 1e-4f) << c.width << "x" << c.height << " " << c.match;
    }
    // The root covers the screen in reference units; a centred child lands at the screen's centre.
    canvas.matchWidthOrHeight = 1.0f;
    canvas.Layout(2400, 1080);
    EXPECT_FLOAT_EQ(root.rectTransform()->rect().width, 2400.0f);
    GameObject& child = GameObject::Create("Child", &root);
    child.MakeRectTransform();
    canvas.Layout(3840, 2160);
    // The scale is 2 here, yet the position comes out in screen pixels: half of 3840 and of 2160.
    EXPECT_NEAR(child.transform().position().x, 1920.0f, 1e-3f);
    EXPECT_NEAR(child.transform().position().y, 1080.0f, 1e-3f);
    HeadlessRunner::ResetRuntime();
}

} // namespace
} // namespace dh::test
