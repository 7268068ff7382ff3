// The ghost wears the car the saved run drove: its template's pictures as the run's
// armour and tire levels dressed them.
#include <gtest/gtest.h>

#include <algorithm>

#include "ghost/GhostLook.h"

namespace dh {
namespace {

std::vector<std::string> Sprites(const GhostLook& look, bool wheels)
{
    std::vector<std::string> names;
    for (const auto& part : look.parts) {
        if ((part.wheel >= 0) == wheels) names.push_back(part.sprite);
    }
    return names;
}

TEST(GhostLookTest, TheSixWheelerWearsItsRunsArmourAndTires)
{
    const GhostLook stock = GhostLook::ForCar("cars/car_5", 0, 0);
    const GhostLook dressed = GhostLook::ForCar("cars/car_5", 3, 2);
    ASSERT_FALSE(stock.parts.empty()) << "the template was not read";

    EXPECT_EQ(Sprites(dressed, true), std::vector<std::string>(3, "cars/wheel_heavy_2"));
    const std::vector<std::string> stockWheels = Sprites(stock, true);
    EXPECT_EQ(stockWheels.size(), 3u);
    EXPECT_EQ(std::count(stockWheels.begin(), stockWheels.end(), "cars/wheel_heavy_2"), 0);

    const std::vector<std::string> body = Sprites(dressed, false);
    EXPECT_EQ(Sprites(stock, false).size() + 3, body.size()) << "three armour plates";
    EXPECT_NE(std::find(body.begin(), body.end(), "cars/hook_upgraded"), body.end());
    // Back to front as the car sorts them: the hook under the body, the plates on top.
    for (size_t i = 1; i < dressed.parts.size(); ++i) EXPECT_LE(dressed.parts[i - 1].order, dressed.parts[i].order);
    EXPECT_EQ(dressed.parts.front().sprite, "cars/hook_upgraded");
}

TEST(GhostLookTest, AnUnknownCarHasNoPictures)
{
    EXPECT_TRUE(GhostLook::ForCar("cars/car_99", 3, 3).parts.empty());
}

} // namespace
} // namespace dh
