/*
 * Loads a whole interface from a scene file and checks that its components hold the file's values
 * and point at each other. It then drives the slider by touch and the strip by code, to show that
 * the loaded references work and are not merely set. The assets root and the log capture must both
 * exist before the load, since the scene is found through the one and its warnings are read from
 * the other.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/KeyframeAnimation.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/AssetsRoot.h"

namespace dh::test {
namespace {

TEST(SceneFileUiTest, AnInterfaceReadFromASceneFileIsWiredAndTakesTouches)
{
    HeadlessRunner::ResetRuntime();
    EventSystem::Reset();
    test::ScopedAssetsRoot assets(DEADHILLS_TEST_DATA "/ui");
    LogCapture log;
    HeadlessRunner runner;
    SceneManager::LoadScene("ui_file");
    runner.Step();
    Scene& scene = SceneManager::ActiveScene();
    ASSERT_EQ(scene.name, "ui_file");
    EXPECT_NE(scene.Find("Canvas/Volume")->GetComponent<UIImage>(), nullptr) << "Image names the picture too";
    EXPECT_EQ(scene.Find("Canvas/Volume")->GetComponent<UIImage>()->type, UIImage::Type::Sliced);

    EXPECT_TRUE(scene.Find("Canvas/Hint")->GetComponent<Text>()->autoSize);
    const KeyframeAnimation& nod = *scene.Find("Canvas/Hint")->GetComponent<KeyframeAnimation>();
    ASSERT_EQ(nod.clips.size(), 1u);
    EXPECT_TRUE(nod.clips[0].loop);
    EXPECT_EQ(nod.clips[0].rotation.size(), 2u);
    // A malformed scale key is reported in the log and dropped, leaving one key, while the rest of
    // the clip still loads.
    EXPECT_TRUE(nod.clips[0].scale.size() == 1u && log.Contains("a scale key is not [time, value, value]"));

    Slider& slider = *scene.Find("Canvas/Volume")->GetComponent<Slider>();
    ASSERT_EQ(slider.fillRect, scene.Find("Canvas/Volume/Fill")->rectTransform());
    // The fill's right anchor follows the slider's loaded value before any touch has arrived.
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.25f);
    Input::InjectPointerDown(0, {960 + 150, 540 - 200});
    Input::InjectPointerUp(0, {960 + 150, 540 - 200});
    // Press and release are both queued before this single frame, which has to handle them in
    // order.
    runner.Step();
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4f);

    ScrollRect& strip = *scene.Find("Canvas/Strip")->GetComponent<ScrollRect>();
    ASSERT_EQ(strip.content, scene.Find("Canvas/Strip/Content")->rectTransform());
    strip.SetHorizontalNormalizedPosition(1.0f);
    // Position 1 is the right-hand end, so the content has moved left.
    EXPECT_NEAR(strip.content->anchoredPosition.x, -800.0f, 1e-3f);
    EXPECT_FALSE(log.Contains("unknown")) << "every property was read";

    HeadlessRunner::ResetRuntime();
}

} // namespace
} // namespace dh::test
