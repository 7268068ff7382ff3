// A player with gems buys the reward track from the map and claims the first car's bundle;
// after a restart the claim is still there and cannot be taken twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

TEST(SteelPassTest, TheTrackIsBoughtWithGemsAndTheFirstCarsBundleClaimedOnce)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string store = data + "/prefs.sqlite";
    std::filesystem::create_directories(data);
    SavedStore(store).Put("showTutorial", "int", "0");
    SavedStore(store).Put("gems", "int", "350");
    SavedStore(store).Put("coins", "int", "100");

    const std::string script = dir.File("claim.txt");
    std::ofstream(script) << "4.0 tap mapBtn\n5.0 tap activateButton\n6.0 screenshot " << dir.File("window.png")
                          << "\n6.5 tap buyButton\n8.0 tap PassClaim_0\n10.0 quit\n";
    const test::RunResult claim = RunDeadhills({"--headless", "--data-dir", data, "--seconds", "12", "--script", script});
    ASSERT_EQ(claim.exitCode, 0) << claim.err;
    std::map<std::string, std::string> saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["IsSteelPassPurchased"], "1") << claim.err;
    EXPECT_EQ(saved["gems"], "50");
    // 2 Turbo, 3 Engine and 1 Tire levels, then 1 500 coins.
    EXPECT_EQ(saved["car0"], "[2,1,0,0,0,0,3,0]");
    EXPECT_EQ(saved["claimedSteelPassItems0"], "[0,2,6,3,1,1,-1,1500]");
    EXPECT_EQ(saved["claimedSteelPasses"], "[1,0,0,0,0,0,0,0,0,0,0,0]");
    EXPECT_EQ(saved["coins"], "1600");
    EXPECT_EQ(saved["showTurboTutorial"], "1");
    EXPECT_TRUE(std::filesystem::exists(dir.File("window.png")));

    // Next start: the card shows the claim and offers neither the track nor the claim again.
    const std::string again = dir.File("again.txt");
    std::ofstream(again) << "4.0 tap mapBtn\n5.0 tap PassClaim_0\n5.5 tap activateButton\n6.0 quit\n";
    const test::RunResult second = RunDeadhills({"--headless", "--data-dir", data, "--seconds", "8", "--script", again});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    saved = SavedStore::ReadAll(store);
    EXPECT_EQ(saved["coins"], "1600") << second.err;
    EXPECT_EQ(saved["gems"], "50");
    EXPECT_EQ(saved["claimedSteelPassItems0"], "[0,2,6,3,1,1,-1,1500]");
    EXPECT_EQ(second.err.find("steel pass:"), std::string::npos) << second.err;
}

} // namespace
} // namespace dh
