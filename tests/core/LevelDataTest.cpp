/*
 * Checks how LevelData::GetZombieSkinID turns random draws into skin ids. ScriptedDraw stands in
 * for the random source: it returns queued values in order and keeps the ranges asked for, so a
 * test sees both the chosen skin and how the code drew it. The tests cover the small list with its
 * Santa and Christmas outcomes, empty lists, and the big, large and boss lists.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/LevelData.h"

using namespace dh;

namespace {

// Hands out scripted draws and records the ranges asked for.
struct ScriptedDraw {
    std::deque<int> values;
    std::vector<std::pair<int, int>> ranges;
    LevelData::Draw Function()
    {
        // The lambda holds a pointer to this object, so the ScriptedDraw must outlive it. A call
        // needs a queued value, since front() on an empty deque is undefined.
        return [this](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

LevelData ThreeSmallSkins()
{
    LevelData level;
    level.smallZombieSkins = {1, 4, 6};
    return level;
}

} // namespace

TEST(LevelDataTest, SmallSkinDrawsOverTheListPlusTwoSeasonalOutcomes)
{
    struct Case { int first; bool santa; bool christmas; int second; int32_t skin; };
    // Three skins give a first range of 0 to 5, upper bound excluded: 0 to 2 index the list, 3 is
    // Santa, 4 is Christmas. If that season is off, a second draw over the list alone decides: {4,
    // true, false, 1, 4} redraws index 1 and gets skin 4. A second of -1 means no redraw is
    // expected.
    const Case cases[] = {
        {0, false, false, -1, 1}, {1, false, false, -1, 4}, {2, false, false, -1, 6},
        {3, false, false, 2, 6},  {4, false, false, 0, 1},
        {3, true, false, -1, LevelData::santaSkin}, {4, true, false, 1, 4},
        {4, false, true, -1, LevelData::christmasSkin}, {3, false, true, 0, 1},
        {3, true, true, -1, LevelData::santaSkin}, {4, true, true, -1, LevelData::christmasSkin},
    };
    const LevelData level = ThreeSmallSkins();
    for (const Case& c : cases) {
        ScriptedDraw draw;
        draw.values = {c.first};
        if (c.second >= 0) draw.values.push_back(c.second);
        EXPECT_EQ(level.GetZombieSkinID(LevelData::Small, {c.santa, c.christmas}, draw.Function()), c.skin)
            << "r=" << c.first << " santa=" << c.santa << " christmas=" << c.christmas;
        EXPECT_EQ(draw.ranges.front(), std::make_pair(0, 5));
        if (c.second >= 0) {
            EXPECT_EQ(draw.ranges.back(), std::make_pair(0, 3));
        }
        EXPECT_TRUE(draw.values.empty()) << "r=" << c.first;
    }
}

TEST(LevelDataTest, EmptyListsGiveTheDefaultSkinWithoutDrawing)
{
    const LevelData empty;
    ScriptedDraw draw;
    // Both seasonal flags are on, so the default skin must win over them when the lists are empty.
    for (int32_t type : {0, 1, 2, 3, 7}) {
        EXPECT_EQ(empty.GetZombieSkinID(type, {true, true}, draw.Function()), LevelData::defaultSkin) << type;
    }
    EXPECT_TRUE(draw.ranges.empty());
}

TEST(LevelDataTest, OtherKindsPickAnEntryOfTheirOwnList)
{
    LevelData level;
    level.bigZombieSkins = {2, 5};
    level.bigRunningZombieSkins = {3};
    level.bossZombieSkins = {1, 2, 3};
    ScriptedDraw draw;
    // The draws are list indexes: 1 in {2, 5} gives 5, 0 in {3} gives 3, and 2 in {1, 2, 3} gives
    // 3. A list of one entry still costs a draw, over 0 to 1.
    draw.values = {1, 0, 2};
    EXPECT_EQ(level.GetZombieSkinID(LevelData::Big, {}, draw.Function()), 5);
    EXPECT_EQ(level.GetZombieSkinID(LevelData::Large, {}, draw.Function()), 3);
    EXPECT_EQ(level.GetZombieSkinID(LevelData::Boss, {}, draw.Function()), 3);
    EXPECT_EQ(draw.ranges, (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}, {0, 3}}));
}
