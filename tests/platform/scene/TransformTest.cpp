/*
 * Compares the transform hierarchy with a simple recursive computation, bit for bit. SetUp builds
 * a chain of four nested objects with awkward rotations, a mirrored level and uneven scales, and
 * the tests work on the innermost one. Single points, batches and the Affine2 axes must all give
 * what Reference gives, so a change in the order of float operations can fail here even when the
 * result is mathematically equal.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/render/Affine2.h"
#include "platform/scene/SceneManager.h"

using namespace dh;

namespace {

// The plain computation, level by level to the root: what a recorded run was made with.
Vector2 Reference(const Transform& t, Vector2 p)
{
    // Scale comes first, then rotation, then the offset. With scale 2, a turn of 90 degrees and
    // position (3, 0), the point (1, 0) becomes (2, 0), then about (0, 2), then (3, 2).
    const float r = t.localRotation * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    const Vector2 scaled{p.x * t.localScale.x, p.y * t.localScale.y};
    const Vector2 inParent = Vector2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c} + Vector2(t.localPosition);
    return t.parent() ? Reference(*t.parent(), inParent) : inParent;
}

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        GameObject* parent = nullptr;
        const float rotations[] = {17.5f, -0.0f, 123.25f, -71.0f};
        for (int i = 0; i < 4; ++i) {
            GameObject& object = GameObject::Create("Level" + std::to_string(i), parent);
            object.transform().localPosition = {1.5f * i - 2.0f, 0.25f + i, 0.5f * i};
            object.transform().localRotation = rotations[i];
            object.transform().localScale = {1.0f + 0.3f * i, i == 2 ? -0.7f : 0.9f, 1.0f};
            // Each object becomes the parent of the next, so after the loop this points at Level3,
            // the leaf.
            parent = &object;
        }
        leaf = &parent->transform();
    }
    void TearDown() override { SceneManager::Reset(); }

    static void ExpectSame(Vector2 got, Vector2 want)
    {
        // Negative zero equals zero under EXPECT_EQ, so the sign bit is compared separately.
        EXPECT_EQ(std::signbit(got.x), std::signbit(want.x));
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
    }

    Transform* leaf = nullptr;
};

// Speed-ups of the hierarchy walk must not move anything by a bit: a recorded run's hash
// depends on every rounding.
TEST_F(TransformTest, PointsLandBitForBitWhereThePlainComputationPutsThem)
{
    const Vector2 points[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-3.7f, 2.2f}, {1e-3f, -8.5f}};
    // Values repeat and return to zero, so a result remembered from an earlier angle would show
    // up.
    for (float turn : {0.0f, 33.3f, -0.0f, 33.3f, 359.9f}) {
        leaf->localRotation = turn;
        // Adds up over the rounds: the parent starts at 123.25 degrees and ends near 549.75, past
        // a full turn.
        leaf->parent()->localRotation += turn;
        Vector2 batch[5];
        std::copy(std::begin(points), std::end(points), batch);
        leaf->TransformPoints(batch, 5);
        for (size_t i = 0; i < 5; ++i) {
            ExpectSame(leaf->TransformPoint(points[i]), Reference(*leaf, points[i]));
            ExpectSame(batch[i], Reference(*leaf, points[i]));
        }
        const Affine2 axes = Affine2::Of(*leaf);
        ExpectSame(axes.origin, Reference(*leaf, {0.0f, 0.0f}));
        // An axis is the image of a unit point minus the image of the origin, which removes the
        // translation. The same subtraction is used here because another route could round
        // differently.
        ExpectSame(axes.xAxis, Reference(*leaf, {1.0f, 0.0f}) - Reference(*leaf, {0.0f, 0.0f}));
        ExpectSame(axes.yAxis, Reference(*leaf, {0.0f, 1.0f}) - Reference(*leaf, {0.0f, 0.0f}));
    }
}

TEST_F(TransformTest, WorldPositionAndBackAgree)
{
    const Vector3 world = leaf->position();
    ExpectSame(Vector2(world), Reference(*leaf, {0.0f, 0.0f}));
    // Depth is not rotated or scaled here; it is the sum of the local z values of the four levels.
    EXPECT_FLOAT_EQ(world.z, 0.0f + 0.5f + 1.0f + 1.5f);
    leaf->SetPosition({4.0f, -2.0f, 7.0f});
    // Setting a world position has to undo the parents' transforms, which rounds, so x and y are
    // compared with a tolerance.
    EXPECT_NEAR(leaf->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(leaf->position().y, -2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(leaf->position().z, 7.0f);
}

} // namespace
