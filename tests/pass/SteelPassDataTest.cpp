/*
 * Checks the steel pass data from three sides: the authored bundles against the garage prices, the
 * parser against damaged JSON, and the start-up against claims stored in a save. A bundle is a
 * list of items, each an upgrade kind with a number of levels or a plain sum of coins, beside a
 * parallel list of coin values. A broken entry is logged and replaced by a harmless value, so the
 * rest of the bundle stays usable.
 */
#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "pass/SteelPassData.h"
#include "pass/SteelPassManager.h"
#include "platform/log/Log.h"

namespace dh {
namespace {

class SteelPassDataTest : public CoreFixture {};

// Every car's bundle loads cleanly and pays, for an upgrade it can no longer give, about
// what those levels cost that car in the garage.
TEST_F(SteelPassDataTest, EveryCarHasABundleThatFitsItsPrices)
{
    const GameData& table = AuthoredTable();
    for (int car = 0; car < table.carCount; ++car) {
        // A fresh capture for each car ties any logged line to that car's bundle.
        LogCapture log;
        const SteelPassData data = SteelPassData::Load("pass/car_" + std::to_string(car));
        // The message is built only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(log.Lines().empty()) << car << ": " << log.Lines().front();
        EXPECT_EQ(data.carID, car);
        const auto& items = data.GetSteelPassItems(1);
        // Fatal, because the loop below indexes both lists with the same i.
        ASSERT_EQ(data.coins.size(), items.size()) << car;
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const SteelPassItem& i) { return i.IsCoins(); })) << car;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].IsCoins()) {
                EXPECT_EQ(data.coins[i], items[i].amount) << car;
                continue;
            }
            // Coin items have been skipped by now, so the kind is a real upgrade and can index the
            // table of maximum levels.
            const auto kind = items[i].carUpgrade;
            const int levels = carUpgradeMaxLevels[static_cast<size_t>(kind)];
            ASSERT_GE(items[i].amount, 1);
            ASSERT_LE(items[i].amount, levels);
            // The payout must lie between all levels at the first level's price and all at the
            // last one's. For an amount of 3 that is three times the cheapest up to three times
            // the dearest.
            const int cheapest = table.GetUpgradePrice(car, kind, 0) * items[i].amount;
            const int dearest = table.GetUpgradePrice(car, kind, levels - 1) * items[i].amount;
            EXPECT_GE(data.coins[i], cheapest) << car << " item " << i;
            EXPECT_LE(data.coins[i], dearest) << car << " item " << i;
        }
    }
    EXPECT_GT(SteelPassTrackData::Load("pass/track").costInGems, 0);
}

TEST_F(SteelPassDataTest, ABrokenBundleIsLoggedAndStillPaysItsCoins)
{
    LogCapture log;
    const SteelPassData data = SteelPassData::Parse(
        R"({"carID": 4, "steelPassItemsV1": [{"carUpgrade": 12, "amount": 2}, {"carUpgrade": 6, "amount": -3}, 7],
            "coins": [300, 400], "extra": 1})",
        "data/pass/broken.json");
    const auto& items = data.GetSteelPassItems(2);  // no second list: the first one
    ASSERT_EQ(items.size(), 3u);
    // An unknown kind becomes None but keeps its amount of 2, while a negative amount becomes 0
    // and keeps its kind. The bare 7 is no object at all, yet it still takes a place as a coin
    // item, so later indexes do not shift.
    EXPECT_EQ(items[0], (SteelPassItem{CarUpgrade::None, 2}));
    EXPECT_EQ(items[1], (SteelPassItem{CarUpgrade::Engine, 0}));
    EXPECT_TRUE(items[2].IsCoins());
    EXPECT_EQ(data.CoinsOf(0), 300);
    // Two coin values serve three items, so index 2 has none and pays nothing.
    EXPECT_EQ(data.CoinsOf(2), 0);
    for (const char* fragment : {"upgrade kind 12", "negative amount", "steelPassItemsV1[2]", "2 entries for 3 items",
                                 "unknown field 'extra'", "no coins for item 2"}) {
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
    }
    // A price that cannot be read never makes the track free.
    for (const char* text : {R"({})", R"({"costInGems": 0})", R"({"costInGems": "200"})", "not json"}) {
        // A missing field, a zero, a number in quotes and text that is no JSON all end at the
        // largest price.
        EXPECT_EQ(SteelPassTrackData::Parse(text, "data/pass/track.json").costInGems, INT32_MAX) << text;
    }
    EXPECT_EQ(SteelPassTrackData::Parse(R"({"costInGems": 200})", "data/pass/track.json").costInGems, 200);
}

TEST_F(SteelPassDataTest, TheStartUpReadsTheClaimsASaveHolds)
{
    struct Case {
        const char* name;
        std::vector<int> claimed;
        std::vector<int> expected;
    };
    // The table is brought to twelve entries, one per car: a short one is filled up with zeros and
    // a long one loses its tail.
    const Case cases[] = {
        {"a whole table", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"an older, shorter table", {1, 1, 0, 1}, {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a longer one", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own SetUp and TearDown, so no claims carry over from the case before.
        SetUp();
        LeaveTutorial();
        prefs.SetIntArray("claimedSteelPasses", c.claimed);
        // The numbers are read in pairs of kind and amount: (0, 2) is Turbo, (6, 3) is Engine and
        // (-1, 900) is 900 coins.
        prefs.SetIntArray("claimedSteelPassItems2", {0, 2, 6, 3, -1, 900});
        // Here only (6, 2) is sound. Kind 42 does not exist, and the final -1 has no partner
        // because the count is odd.
        prefs.SetIntArray("claimedSteelPassItems0", {6, 2, 42, 1, -1});
        LogCapture log;
        GameController::CreatePersistentObjects();
        EXPECT_EQ(SteelPassManager::claimedSteelPasses, c.expected);
        EXPECT_EQ(SteelPassManager::GetClaimedItems(2),
                  (std::vector<SteelPassItem>{{CarUpgrade::Turbo, 2}, {CarUpgrade::Engine, 3}, {CarUpgrade::None, 900}}));
        // A damaged record keeps the pairs that still read.
        EXPECT_EQ(SteelPassManager::GetClaimedItems(0), (std::vector<SteelPassItem>{{CarUpgrade::Engine, 2}}));
        EXPECT_TRUE(log.Contains("claimedSteelPassItems0: pair (42, 1) dropped"));
        EXPECT_TRUE(log.Contains("claimedSteelPassItems0: 5 numbers"));
        // A car without a record has an empty list.
        EXPECT_TRUE(SteelPassManager::GetClaimedItems(5).empty());
        TearDown();
    }
}

} // namespace
} // namespace dh
