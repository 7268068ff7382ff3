/*
 * Checks RenderSystem through its whole life: Init ties drawing to GameLoop::RunFrame, with a null
 * backend when there is no window, and Shutdown unties it. RenderInto and SaveScreenshot are also
 * used without Init. The scene starts with one crate sprite, which the frame statistics count and
 * the overlays have to cover. Statistics are read through Backend(), so they must be taken before
 * Shutdown.
 */
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "RenderFixture.h"
#include "platform/loop/GameLoop.h"
#include "platform/render/Image.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempDir.h"

namespace dh {
namespace {

class RenderSystemTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        GameObject::Create("Crate").AddComponent<SpriteRenderer>().SetSprite("props/crate");
    }
    void TearDown() override
    {
        // Runs even when a failed assertion ends a test early. It also follows tests that have
        // already shut down or never called Init, so Shutdown must accept both.
        RenderSystem::Shutdown();
        RenderFixture::TearDown();
    }
};

TEST_F(RenderSystemTest, HeadlessFramesDrawIntoTheNullBackend)
{
    RenderSystem::Init(nullptr);
    GameLoop::RunFrame(1.0f / 60.0f);
    ASSERT_NE(RenderSystem::Backend(), nullptr);
    // The crate is the one thing in the scene: one quad, two triangles.
    EXPECT_EQ(RenderSystem::Backend()->LastFrame().triangles, 2);
    EXPECT_EQ(Screen::width, 1920);
    EXPECT_EQ(Screen::height, 1080);
    RenderSystem::Shutdown();
    EXPECT_FALSE(RenderSystem::Initialised());
    GameLoop::RunFrame(1.0f / 60.0f);  // no hook left behind
}

// SDL's dummy video driver gives a real window and renderer without a display.
TEST_F(RenderSystemTest, AWindowIsDrawnAndSetsTheScreenSize)
{
    // Must be set before SDL starts its video subsystem, because that is when the driver is
    // chosen.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 800, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    RenderSystem::Init(window);
    GameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(Screen::width, 800);
    EXPECT_EQ(Screen::height, 480);
    // A window does not wait for a page nobody read yet: its sprite shows once a worker has.
    for (int frame = 0; frame < 200 && RenderSystem::Backend()->LastFrame().drawCalls == 0; ++frame) {
        // Gives the worker time between frames. After 200 waits of 5 ms, about a second, the loop
        // gives up and the check below fails.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        GameLoop::RunFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(RenderSystem::Backend()->LastFrame().drawCalls, 1);

    // A screenshot is framed at 1920 x 1080 whatever the window, which keeps its size.
    const test::TempDir dir;
    const std::string path = dir.File("window_shot.png");
    ASSERT_TRUE(RenderSystem::SaveScreenshot(path));
    auto shot = Image::Load(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 1920);
    EXPECT_EQ(Screen::width, 800);

    // The render system draws into this window, so it is shut down while the window still exists.
    RenderSystem::Shutdown();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A flat square in pixels, as an interface canvas would draw it.
void Square(DrawList& list, Vector2 at, float size, Color color)
{
    // Pixel y grows downwards and `at` is the top left corner. The corners go round the square, so
    // the index triples 0 1 2 and 0 2 3 share the diagonal from 0 to 2 and fill it exactly once.
    const Vector2 corners[4] = {{at.x, at.y + size}, {at.x + size, at.y + size}, {at.x + size, at.y}, at};
    const DrawVertex v[4] = {DrawList::MakeVertex(corners[0], color, {}), DrawList::MakeVertex(corners[1], color, {}),
                             DrawList::MakeVertex(corners[2], color, {}), DrawList::MakeVertex(corners[3], color, {})};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(nullptr, v, 4, indices, 6);
}

TEST_F(RenderSystemTest, OverlaysDrawOverTheWorldInTheirOrder)
{
    Screen::width = 200;
    Screen::height = 200;
    camera->orthographicSize = 1.0f;
    SoftwareBackend target(200, 200);
    // Blue is added first but has the higher order, so the order number and not the time of adding
    // must decide. Blue covers pixels 90 to 110 and red 80 to 100: (95, 95) lies in both, (85, 85)
    // in red alone.
    const int blue = RenderSystem::AddOverlay(5, [](DrawList& list) { Square(list, {90, 90}, 20, {0, 0, 1, 1}); });
    const int red = RenderSystem::AddOverlay(1, [](DrawList& list) { Square(list, {80, 80}, 20, {1, 0, 0, 1}); });
    RenderSystem::RenderInto(target);
    EXPECT_EQ(target.PixelAt(85, 85) >> 8, 0xFF0000u);   // over the crate
    EXPECT_EQ(target.PixelAt(95, 95) >> 8, 0x0000FFu);   // the higher order on top
    RenderSystem::RemoveOverlay(blue);
    RenderSystem::RemoveOverlay(red);
    RenderSystem::RenderInto(target);
    // With both overlays removed by their handles, the crate shows here again.
    EXPECT_NE(target.PixelAt(85, 85) >> 8, 0xFF0000u);
}

TEST_F(RenderSystemTest, ScreenshotToAnUnwritablePathFailsCleanly)
{
    // The folder does not exist, so the file cannot be written; the caller learns of it from the
    // return value.
    EXPECT_FALSE(RenderSystem::SaveScreenshot("/nonexistent-dir/shot.png"));
}

} // namespace
} // namespace dh
