#include "hud/HudFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "run/scenery/SkyBackdrop.h"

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

} // namespace
