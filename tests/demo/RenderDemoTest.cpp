/*
 * Builds the render demo in the active scene, runs it for 60 frames of 1/60 s, and checks that the
 * last frame drew more than 100 triangles and that a screenshot loads back as a 1920 by 1080
 * image.
 */
#include <gtest/gtest.h>

#include "demo/RenderDemo.h"
#include "platform/loop/GameLoop.h"
#include "platform/render/Image.h"
#include "platform/render/NullBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "support/TempDir.h"

namespace dh {
namespace {

TEST(RenderDemoTest, RunsHeadlessAndSavesAFullHdScreenshot)
{
    SceneManager::Reset();
    RenderSystem::Init(nullptr);
    BuildRenderDemo(SceneManager::ActiveScene());
    for (int frame = 0; frame < 60; ++frame) GameLoop::RunFrame(1.0f / 60.0f);
    // A null backend must end the test here, as the next line dereferences it.
    ASSERT_NE(RenderSystem::Backend(), nullptr);
    EXPECT_GT(RenderSystem::Backend()->LastFrame().triangles, 100);

    // A folder of its own: other builds on the machine run the same test.
    const test::TempDir dir;
    const std::string path = dir.File("render_demo.png");
    ASSERT_TRUE(RenderSystem::SaveScreenshot(path));
    auto saved = Image::Load(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->width(), 1920);
    EXPECT_EQ(saved->height(), 1080);
    // Shutdown comes after the screenshot, which needs the running render system.
    RenderSystem::Shutdown();
    SceneManager::Reset();
}

} // namespace
} // namespace dh
