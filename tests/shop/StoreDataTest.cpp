/*
 * Checks the shop's price table in two ways: the authored data for its exchange rates, and a small
 * hand-written table for how broken entries are handled. The first test walks the coin and gem
 * packs from small to ultimate and compares coins per gem in both directions. The second parses
 * one good and two broken items and reads the results through the getters and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/log/Log.h"
#include "shop/StoreController.h"
#include "shop/StoreData.h"

namespace dh {
namespace {

// Order matters here and in gemPacks: each pack is compared with the one before it, so keep them
// from smallest to largest.
const std::array<std::string_view, 6> coinPacks{StoreController::COINS_SMALL_PACK, StoreController::COINS_MEDIUM_PACK,
                                                StoreController::COINS_LARGE_PACK, StoreController::COINS_HUGE_PACK,
                                                StoreController::COINS_GIGANTIC_PACK, StoreController::COINS_ULTIMATE_PACK};
const std::array<std::string_view, 6> gemPacks{StoreController::GEMS_SMALL_PACK, StoreController::GEMS_MEDIUM_PACK,
                                               StoreController::GEMS_LARGE_PACK, StoreController::GEMS_HUGE_PACK,
                                               StoreController::GEMS_GIGANTIC_PACK, StoreController::GEMS_ULTIMATE_PACK};

// Selling gems must never pay more coins per gem than buying them back costs, and a bigger
// pack is never a worse deal than the one before it.
TEST(StoreDataTest, TheAuthoredPacksTradeWithoutARoundTripProfit)
{
    const StoreData data = StoreData::Load();
    ASSERT_EQ(data.storeItems.size(), 12u);
    // The start values, 0 for selling and the largest double for buying, let the first pack of
    // each list pass its comparison.
    double bestCoinsPerGemSold = 0.0, lastSold = 0.0;
    double cheapestCoinsPerGemBought = std::numeric_limits<double>::max(), lastBought = cheapestCoinsPerGemBought;
    for (std::string_view id : coinPacks) {
        // Guards the division below; the cast then keeps fractions that integer division would
        // drop.
        ASSERT_GT(data.GetItemCostInGems(id), 0) << id;
        const double rate = static_cast<double>(data.GetItemValue(id)) / data.GetItemCostInGems(id);
        EXPECT_GE(rate, lastSold) << id;
        lastSold = rate;
        bestCoinsPerGemSold = std::max(bestCoinsPerGemSold, rate);
    }
    for (std::string_view id : gemPacks) {
        ASSERT_GT(data.GetItemValue(id), 0) << id;
        // Here a better deal means fewer coins per gem, so the rate may only fall or stay level.
        const double rate = static_cast<double>(data.GetItemCostInCoins(id)) / data.GetItemValue(id);
        EXPECT_LE(rate, lastBought) << id;
        lastBought = rate;
        cheapestCoinsPerGemBought = std::min(cheapestCoinsPerGemBought, rate);
    }
    // Even the best selling rate must stay under the cheapest buying rate. For example, 2000 coins
    // for 20 gems is 100 a gem, while 10 gems for 2000 coins cost 200 each.
    EXPECT_LT(bestCoinsPerGemSold, cheapestCoinsPerGemBought);
    EXPECT_GT(data.dailyBonusCoins, 0);
    EXPECT_GT(data.costCoinDoublerInGems, 0);
}

TEST(StoreDataTest, AnUnknownIdOrABrokenItemSellsNothing)
{
    LogCapture log;
    const StoreData data = StoreData::Parse(R"({"dailyBonusCoins": 300, "costCoinDoublerInGems": 250, "storeItems": [
        {"id": "coins_small_pack", "value": 2000, "costInGems": 20, "costInCoins": 0},
        {"id": "gems_small_pack", "value": 10, "costInGems": 0, "costInCoins": -5},
        {"id": "gems_medium_pack", "value": 30, "costInGems": 0}]})",
                                            "store.json");
    EXPECT_EQ(data.GetItemValue("coins_small_pack"), 2000);
    // Exact, case-sensitive ids.
    EXPECT_EQ(data.GetItemValue("Coins_Small_Pack"), 0);
    EXPECT_TRUE(log.Contains("Item not found, returning 0 value! Coins_Small_Pack"));
    // A negative price would pay the buyer: the item is left out.
    EXPECT_EQ(data.GetItemCostInCoins("gems_small_pack"), 0);
    EXPECT_TRUE(log.Contains("Item not found, returning 0 gems! gems_small_pack"));
    // A missing price drops the whole item, so its value of 30 is gone too. The index in the
    // message is the place in the JSON array, counting the item dropped before it.
    EXPECT_EQ(data.GetItemValue("gems_medium_pack"), 0);
    EXPECT_TRUE(log.Contains("storeItems[2]: 'costInCoins'"));
    // Text that isn't JSON gives an empty table.
    EXPECT_TRUE(StoreData::Parse("not json", "store.json").storeItems.empty());
}

} // namespace
} // namespace dh
