// A player past the first section collects the daily bonus on two days running and
// trades gems for coins and the doubler, every step a tap in the shop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

struct ShopPlayer {
    test::TempDir dir;
    std::string data = dir.File("data");
    std::string store = data + "/prefs.sqlite";

    ShopPlayer(int coins, int gems)
    {
        std::filesystem::create_directories(data);
        SavedStore saved(store);
        saved.Put("showTutorial", "int", "0");
        saved.Put("level_1_2unlocked", "int", "1");
        saved.Put("coins", "int", std::to_string(coins));
        saved.Put("gems", "int", std::to_string(gems));
    }

    // One start of the game from the splash, the taps at their times, then quit.
    std::map<std::string, std::string> Play(const std::string& now, const std::string& taps)
    {
        const std::string script = dir.File("script.txt");
        std::ofstream(script) << taps << "12.0 quit\n";
        const test::RunResult run = RunDeadhills({"--headless", "--data-dir", data, "--now", now, "--seconds", "14", "--script", script});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return SavedStore::ReadAll(store);
    }
};

TEST(ShopTest, TheDailyBonusCollectedOnTwoDaysRunningPaysOnceAndThenTwice)
{
    ShopPlayer player(1000, 0);
    const std::string collect = "6.0 tap storeBtn\n7.5 tap card_Bonus\n";
    std::map<std::string, std::string> saved = player.Play("2027-01-02 20:00:00", collect);
    EXPECT_EQ(saved["coins"], "1300");
    EXPECT_EQ(saved["bonusDays"], "1");
    EXPECT_EQ(saved["lastClaimedBonus"].substr(0, 14), "01/02/27 20:00");

    // The same evening the card waits: a tap pays nothing.
    saved = player.Play("2027-01-02 22:00:00", collect);
    EXPECT_EQ(saved["coins"], "1300");

    saved = player.Play("2027-01-03 20:01:00", collect);
    EXPECT_EQ(saved["coins"], "1900");
    EXPECT_EQ(saved["bonusDays"], "2");
    EXPECT_EQ(saved["lastClaimedBonus"].substr(0, 14), "01/03/27 20:01");
}

TEST(ShopTest, GemsBuyACoinPackAndTheDoubler)
{
    ShopPlayer player(0, 270);
    std::map<std::string, std::string> saved = player.Play("2027-01-02 10:00:00",
                                                           "6.0 tap storeBtn\n7.0 tap CategoryTitle_1\n7.5 tap Pack_0\n"
                                                           "8.5 tap coinsPackConfirmButton\n9.5 tap CategoryTitle_0\n10.0 tap CoinDoubler\n");
    EXPECT_EQ(saved["gems"], "0");
    EXPECT_EQ(saved["coins"], "2000");
    EXPECT_EQ(saved["coinDoubler"], "2");
    const std::string log = test::ReadWholeFile(player.data + "/deadhills.log");
    EXPECT_NE(log.find("Bought 'coins_small_pack'"), std::string::npos) << log;
    EXPECT_NE(log.find("Bought 'coinDoubler'"), std::string::npos) << log;
}

} // namespace
} // namespace dh
