/*
 * Checks on three screen shapes that two buttons of the map cover no text of the chest panels.
 * Each run sets the screen size, opens the map and compares rectangles in world space, where
 * objects with different parents can be compared.
 */
#include "map/MapFixture.h"

#include <algorithm>

#include "map/MapCardUIObject.h"
#include "pass/SteelPassManager.h"

using namespace dh;
using namespace dh::test;

namespace {

struct ScreenSize {
    int width;
    int height;
};

// The map's two buttons under the cards on 4:3, 16:9 and 20:9 screens.
class MapLayoutTest : public MapFixture, public ::testing::WithParamInterface<ScreenSize> {};

// Transforms two opposite corners and sorts them by axis, so the result has a positive size even
// if a scale mirrors the object.
Rect WorldRect(const GameObject& object)
{
    const RectTransform& rt = *object.rectTransform();
    const Rect r = rt.rect();
    const Vector2 a = rt.TransformPoint({r.x, r.y}), b = rt.TransformPoint({r.xMax(), r.yMax()});
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

TEST_P(MapLayoutTest, TheActivateAndGarageButtonsCoverNoChestPanelText)
{
    // The size must be set before OpenMenu, so that the scene is laid out for it.
    Screen::width = GetParam().width;
    Screen::height = GetParam().height;
    SkipOnboarding();
    OpenMenu();
    Menu().MapIn();
    runner.StepSeconds(1.0f);
    ASSERT_TRUE(Menu().IsMapShown());
    const GameObject& activate = SteelPassManager::I->activateSteelPassButton->gameObject();
    const GameObject& garage = Map().mapGarageBtn->gameObject();
    // A hidden button would pass the overlap checks without proving anything.
    ASSERT_TRUE(activate.activeInHierarchy());
    for (int level = 1; level <= 3; ++level) {
        GameObject& card = Map().mapCardUIObjects.at(static_cast<size_t>(level - 1))->gameObject();
        for (const char* text : {"ChestPanel/progressText", "ChestPanel/normalAndClaimed/rewardText"}) {
            const Rect panelText = WorldRect(*card.Find(text));
            EXPECT_FALSE(WorldRect(activate).Overlaps(panelText)) << "card " << level << " " << text;
            EXPECT_FALSE(WorldRect(garage).Overlaps(panelText)) << "card " << level << " " << text;
        }
    }
}

// The suffix names the screen, as in 1440x1080. Test names may hold letters, digits and
// underscores, hence the x and no colon.
INSTANTIATE_TEST_SUITE_P(Screens, MapLayoutTest, ::testing::Values(ScreenSize{1440, 1080}, ScreenSize{1920, 1080}, ScreenSize{2400, 1080}),
                         [](const auto& screen) { return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height); });

} // namespace
