#include "hud/HudFixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "run/scenery/SkyBackdrop.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteAtlas.h"

using namespace dh;
using namespace dh::test;

namespace {

class SkyBackdropTest : public HudFixture {};

// The gradient must reach every edge of the view, or the plain background colour shows
// as a band along the top.
TEST_F(SkyBackdropTest, TheSkyCoversTheViewOnEveryScreenAndWhenZoomedOut)
{
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1920, 1080}, Case{1024, 768}, Case{1440, 1080}, Case{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::width = c.width;
        Screen::height = c.height;
        LoadSection(1, 1);
        Camera& camera = *Camera::main();
        GameObject* sky = camera.gameObject().Find("Sky");
        ASSERT_NE(sky, nullptr);
        for (const float zoom : {1.0f, 1.6f}) {
            camera.orthographicSize *= zoom;
            Step(1);
            const Rect view = camera.ViewBounds();
            const Rect drawn = sky->GetComponent<SpriteRenderer>()->bounds();
            EXPECT_LE(drawn.y, view.y) << zoom;
            EXPECT_GE(drawn.yMax(), view.yMax()) << zoom;
            EXPECT_LE(drawn.x, view.x) << zoom;
            EXPECT_GE(drawn.xMax(), view.xMax()) << zoom;
        }
    }
}

// Background strips repeat side by side: a shape cut off at one end of the picture must go
// on at the other, or every repeat shows a vertical cut through a tree or a house.
TEST(BackgroundStrips, TileWithoutACut)
{
    const char* themes[] = {"canyon", "city_ruins", "countryside", "desert", "forest", "industrial", "night",
                            "snow", "swamp", "tundra", "tutorial", "volcano", "wasteland"};
    auto channel = [](uint32_t rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xFF); };
    auto differs = [&channel](uint32_t a, uint32_t b) {
        if (channel(a, 0) < 128 && channel(b, 0) < 128) return false;  // clear on both sides
        int worst = 0;
        for (int shift : {0, 8, 16, 24}) worst = std::max(worst, std::abs(channel(a, shift) - channel(b, shift)));
        return worst > 48;
    };
    for (const char* theme : themes) {
        for (const char* depth : {"_far", "_near"}) {
            const std::string name = std::string("levels_bg/") + theme + depth;
            const Sprite& strip = SpriteAtlas::Get(name);
            ASSERT_FALSE(strip.placeholder) << name;
            const int left = static_cast<int>(strip.pixelRect.x), right = left + static_cast<int>(strip.pixelRect.width) - 1;
            const int top = static_cast<int>(strip.pixelRect.y), rows = static_cast<int>(strip.pixelRect.height);
            // An outline crossing the seam may land a pixel over or a row or two lower: look that
            // far for the match.
            int cut = 0;
            for (int y = top; y < top + rows; ++y) {
                bool matched = false;
                for (int dy = -2; dy <= 2 && !matched; ++dy) {
                    const int ny = std::clamp(y + dy, top, top + rows - 1);
                    for (int inward = 0; inward <= 1 && !matched; ++inward) {
                        matched = !differs(strip.image->PixelAt(left, ny), strip.image->PixelAt(right - inward, y)) ||
                                  !differs(strip.image->PixelAt(left + inward, ny), strip.image->PixelAt(right, y));
                    }
                }
                cut += !matched;
            }
            EXPECT_LE(cut, rows / 40) << name << ": rows that do not match across the seam";
        }
    }
}

} // namespace
