/*
 * Checks that Utilities::GetAnchoredPositionInNewTransform gives an anchored position that keeps a
 * UI element in the same place when it moves to another parent. For each screen size and anchor,
 * the test builds a canvas with a parent and a marker as siblings, notes the marker's position,
 * moves it under the parent with the computed value and compares.
 */
#include <gtest/gtest.h>

#include "core/Utilities.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace dh {
namespace {

TEST(UtilitiesTest, AnchoredPositionInANewParentKeepsTheElementWhereItIsOnScreen)
{
    struct Case {
        int screenWidth, screenHeight;
        Vector2 anchor;
    };
    // Anchors away from the centre matter because they name different points in the two parents:
    // the right edge of the canvas is not the right edge of the 800 by 600 parent, so keeping the
    // old offset would shift the marker.
    const Case cases[] = {{1920, 1080, {0.5f, 0.5f}}, {1920, 1080, {1.0f, 1.0f}}, {3840, 2160, {0.0f, 1.0f}}};
    for (const Case& c : cases) {
        HeadlessRunner::ResetRuntime();
        Screen::width = c.screenWidth;
        Screen::height = c.screenHeight;
        GameObject& root = GameObject::Create("Canvas");
        root.MakeRectTransform();
        auto& canvas = root.AddComponent<Canvas>();
        canvas.Layout(c.screenWidth, c.screenHeight);
        GameObject& parent = GameObject::Create("Map", &root);
        RectTransform& parentRect = parent.MakeRectTransform();
        parentRect.sizeDelta = {800.0f, 600.0f};
        parentRect.anchoredPosition = {100.0f, -50.0f};
        GameObject& marker = GameObject::Create("Marker", &root);
        RectTransform& markerRect = marker.MakeRectTransform();
        markerRect.anchorMin = markerRect.anchorMax = c.anchor;
        markerRect.anchoredPosition = {-300.0f, 120.0f};
        const Vector2 before = marker.transform().position();

        // The value is computed while the marker still hangs under the canvas, and assigned once
        // the new parent is in place.
        const Vector2 placed = Utilities::GetAnchoredPositionInNewTransform(markerRect, parentRect, canvas, nullptr);
        marker.SetParent(&parent, false);
        markerRect.anchoredPosition = placed;
        const Vector2 after = marker.transform().position();
        EXPECT_NEAR(after.x, before.x, 1e-2f) << c.screenWidth << " anchor " << c.anchor.x;
        EXPECT_NEAR(after.y, before.y, 1e-2f) << c.screenWidth << " anchor " << c.anchor.y;
    }
    // The screen size is static, so it is put back for the tests that follow.
    Screen::width = 1920;
    Screen::height = 1080;
    HeadlessRunner::ResetRuntime();
}

} // namespace
} // namespace dh
