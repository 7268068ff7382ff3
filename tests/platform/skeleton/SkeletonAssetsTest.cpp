/*
 * Loads the shipped skeletons by name and compares them with a table of the animations and skins
 * they must contain. It also measures that the listed animations really move enough bones, that
 * the images named by the skins exist in the sprite atlas, and that the walk events come in the
 * right order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/SpriteAtlas.h"
#include "platform/skeleton/SkeletonData.h"

namespace dh {
namespace {

// One row of expectations for a skeleton. An empty skins list skips only the comparison of skin
// names; the images of whatever skins exist are still checked.
struct Authored {
    const char* skeleton;
    std::vector<std::string> animations;
    std::vector<std::string> skins;   // in enumeration order; empty: any
};

// Skin order matters because skins can also be selected by index: in the small_zombie row
// "Electric" stands at index 10, counting from 0.
const Authored kAuthored[] = {
    {"small_zombie", {"Run", "walk", "idle"},
     {"default", "Green", "CircularSaw", "Scythe", "Shovel", "GreyPilot", "RedJacket", "Halloween", "Indian", "Santa",
      "Electric", "Cyberpunk", "Vampire", "Mechanical", "Christmas"}},
    {"big_zombie", {"run2", "walk", "idle"}, {"default", "Green", "TwoHeaded", "Fire", "Halloween", "Yeti"}},
    {"big_running_zombie", {"run", "Stand"}, {"default", "Green", "BlueWithBarrel", "Fire", "Toxic"}},
    {"boss_zombie", {"idle"}, {"default", "Brown", "Indian", "Cyber Big Boss"}},
    {"hanging_zombie", {"Hang", "Hang w Attack"}, {}},
    {"flying_zombie", {"Fly"}, {}},
    {"balloon", {"float"}, {}},
};

// Bones an animation really moves (keys that differ from each other).
int MovedBones(const Animation& animation)
{
    int moved = 0;
    for (const BoneTimeline& t : animation.bones) {
        // Gives the largest key value minus the smallest, so keys 5, 9 and 6 give 4, while a
        // channel whose keys are all equal gives 0.
        auto spread = [](const auto& keys, auto value) {
            // Without keys there is no minimum or maximum to dereference. The literal must be a
            // float, since both returns have to deduce the same type.
            if (keys.empty()) return 0.0f;
            auto [lo, hi] = std::minmax_element(keys.begin(), keys.end(),
                                                [&value](const auto& a, const auto& b) { return value(a) < value(b); });
            return value(*hi) - value(*lo);
        };
        float turn = spread(t.rotate, [](const FloatKey& k) { return k.value; });
        // Only y is measured for translation, and only x for scale below; a bone that merely
        // shifts sideways is not counted.
        float shift = spread(t.translate, [](const Vector2Key& k) { return k.value.y; });
        float stretch = spread(t.scale, [](const Vector2Key& k) { return k.value.x; });
        // A timeline counts once however many of its channels move, and the thresholds keep tiny
        // key differences from counting.
        if (turn > 2.0f || shift > 0.01f || stretch > 0.01f) ++moved;
    }
    return moved;
}

TEST(SkeletonAssetsTest, EveryKindHasItsAnimationsSkinsAndArt)
{
    for (const Authored& authored : kAuthored) {
        // Adds the skeleton's name to failure messages, which would otherwise not tell which row
        // was being checked.
        SCOPED_TRACE(authored.skeleton);
        auto data = SkeletonData::Load(authored.skeleton);
        ASSERT_NE(data, nullptr);
        for (const std::string& name : authored.animations) {
            const Animation* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_GT(animation->duration, 0.0f) << name;
            // Alive, not rigid: several parts move in every animation.
            EXPECT_GE(MovedBones(*animation), name == "float" ? 2 : 6) << name;
        }
        if (!authored.skins.empty()) {
            // Fatal on a mismatch, because the loop below indexes both lists with the same i.
            ASSERT_EQ(data->skins.size(), authored.skins.size());
            for (size_t i = 0; i < authored.skins.size(); ++i) EXPECT_EQ(data->skins[i].name, authored.skins[i]);
        }
        for (const SkinData& skin : data->skins) {
            for (const auto& slot : skin.slots) {
                for (const auto& [name, attachment] : slot) EXPECT_TRUE(SpriteAtlas::Has(attachment.image)) << attachment.image;
            }
        }
    }
}

TEST(SkeletonAssetsTest, WalkSetsFootDownAndLiftInTurn)
{
    for (const char* skeleton : {"small_zombie", "big_zombie"}) {
        auto data = SkeletonData::Load(skeleton);
        ASSERT_NE(data, nullptr);
        const Animation* walk = data->FindAnimation("walk");
        ASSERT_NE(walk, nullptr);
        std::vector<std::string> names;
        // An event key holds only an index into the skeleton's event list, so the name has to be
        // looked up there.
        for (const EventKey& key : walk->events) names.push_back(data->events[static_cast<size_t>(key.event)].name);
        EXPECT_EQ(names, (std::vector<std::string>{"nohadole", "nohahore", "nohadole", "nohahore"})) << skeleton;
    }
}

} // namespace
} // namespace dh
