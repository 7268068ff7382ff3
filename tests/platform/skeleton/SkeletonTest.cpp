/*
 * Tests skeleton parsing and the pose calculations without a scene or physics. Broken JSON must
 * give a null result and a log line naming the problem. The other tests build a Skeleton from the
 * leg fixture and compare world transforms, skin lookups and bounds with values worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonFixture.h"

namespace dh {
namespace {

// Each case is broken in one way only, so the logged text shows which check refused it. In the
// third case bone "b" does exist but is listed after its child: parents must come before the bones
// that name them.
TEST(SkeletonDataTest, RejectsBrokenFilesWithALogLine)
{
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {"{ not json", "Skeleton broken"},
        {R"({"bones": []})", "no bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "parent bone \"b\" does not exist"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "bone \"x\" does not exist"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", "bad colour"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "\"x\" is not a number"},
        {R"({"bones": [{"name": "a"}], "animations": {"w": {"events": [{"time": 0, "name": "nope"}]}}})",
         "event \"nope\" does not exist"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so that a line logged by an earlier one cannot satisfy
        // this check.
        LogCapture log;
        EXPECT_EQ(SkeletonData::Parse(c.text, "broken"), nullptr) << c.text;
        EXPECT_TRUE(log.Contains(c.logged)) << c.text;
    }
}

TEST(SkeletonDataTest, MissingFileIsLoggedNotFatal)
{
    LogCapture log;
    EXPECT_EQ(SkeletonData::Load("no_such_skeleton"), nullptr);
    EXPECT_TRUE(log.Contains("no_such_skeleton"));
}

TEST(SkeletonTest, ChildBonesFollowParentsInWorldSpace)
{
    Skeleton skeleton(test::LegSkeleton());
    skeleton.UpdateWorldTransform(Transform2D::FromTRS({10, 0}, 90.0f, {1, 1}));
    // hip at (0,1) rotated 90 about the root at (10,0): (9, 0); leg 0.5 further along hip's x.
    Vector2 leg = skeleton.FindBone("leg")->world.Translation();
    EXPECT_NEAR(leg.x, 9.0f, 1e-4f);
    EXPECT_NEAR(leg.y, 0.5f, 1e-4f);
    // The root's 90 and the leg's own -90 cancel out, so the leg points along world x.
    EXPECT_NEAR(skeleton.FindBone("leg")->world.Rotation(), 0.0f, 1e-3f);
    // The shin's tip: one metre along the leg bone.
    Vector2 tip = skeleton.FindBone("leg")->world.Apply({1, 0});
    EXPECT_NEAR(tip.x, 10.0f, 1e-4f);
    EXPECT_NEAR(tip.y, 0.5f, 1e-4f);
}

// The negative x scale flips the direction of rotation, so a conversion from world to local that
// merely subtracted the parent's angle would fail here.
TEST(SkeletonTest, SetBoneWorldRoundTripsUnderAMirroredRoot)
{
    Skeleton skeleton(test::LegSkeleton());
    skeleton.UpdateWorldTransform(Transform2D::FromTRS({2, 3}, 20.0f, {-1.5f, 1.5f}));
    skeleton.SetBoneWorld(1, {4, 5}, 33.0f);
    // Set after the hip, because the leg's local pose is relative to its parent; moving the hip
    // later would carry the leg away from this position.
    skeleton.SetBoneWorld(2, {4, 4}, -60.0f);
    // Recomputes the world transforms from the local ones, so the checks below prove that the
    // stored local poses lead back to the requested places.
    skeleton.UpdateWorldTransform(skeleton.Root());
    for (auto [index, pos, degrees] : {std::tuple{1, Vector2{4, 5}, 33.0f}, std::tuple{2, Vector2{4, 4}, -60.0f}}) {
        const Transform2D& world = skeleton.Bones()[static_cast<size_t>(index)].world;
        EXPECT_NEAR(world.tx, pos.x, 1e-4f);
        EXPECT_NEAR(world.ty, pos.y, 1e-4f);
        EXPECT_NEAR(world.Rotation(), degrees, 1e-3f);
    }
}

TEST(SkeletonTest, SkinsOverrideSomeSlotsAndFallBackToTheDefault)
{
    Skeleton skeleton(test::LegSkeleton());
    EXPECT_TRUE(skeleton.SetSkin("green"));
    EXPECT_EQ(skeleton.Slots()[0].attachment->image, "test/torso_green");
    // The green skin has no image of its own for this slot, so the one from the default skin is
    // used.
    EXPECT_EQ(skeleton.Slots()[1].attachment->image, "test/shin");

    LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin(7));
    EXPECT_TRUE(log.Contains("no skin at index 7"));
    // A refused index leaves the current skin in place, here "green" at index 1.
    EXPECT_EQ(skeleton.SkinIndex(), 1);

    skeleton.SetAttachment(1, "");
    EXPECT_EQ(skeleton.Slots()[1].attachment, nullptr);
    skeleton.SetSlotsToSetupPose();
    // The setup pose brings back an attachment that was removed by hand.
    EXPECT_NE(skeleton.Slots()[1].attachment, nullptr);
}

TEST(SkeletonTest, BoundsEncloseTheAttachments)
{
    Skeleton skeleton(test::LegSkeleton());
    skeleton.UpdateWorldTransform(Transform2D::FromTRS({5, 0}, 0.0f, {1, 1}));
    Rect bounds = skeleton.Bounds();
    // Torso from x 5..5.5 at y 1; shin hangs from (5.5, 1) down to (5.5, 0).
    EXPECT_NEAR(bounds.x, 5.0f, 1e-4f);
    EXPECT_NEAR(bounds.y, 0.0f, 1e-4f);
    // Both maxima lie 0.1 beyond the bone lines at x 5.5 and y 1, because the attachments have
    // thickness.
    EXPECT_NEAR(bounds.xMax(), 5.6f, 1e-4f);
    EXPECT_NEAR(bounds.yMax(), 1.1f, 1e-4f);
}

} // namespace
} // namespace dh
