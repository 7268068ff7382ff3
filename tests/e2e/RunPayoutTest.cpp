// A section driven on autopilot pays its coins into the store once, through the results.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

// The amounts of the "results: paid N coins" log lines, in order.
std::vector<int> Payouts(const std::string& log)
{
    std::vector<int> paid;
    std::istringstream lines(log);
    const std::string mark = "results: paid ";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(mark);
        if (at != std::string::npos) paid.push_back(std::stoi(line.substr(at + mark.size())));
    }
    return paid;
}

TEST(RunPayoutTest, TheStoreGainsEachEndedRunsCoinsExactlyOnce)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string report = dir.File("report.json");
    const std::string store = data + "/prefs.sqlite";
    std::filesystem::create_directories(data);
    SavedStore(store).Put("showTutorial", "int", "0");
    SavedStore(store).Put("coins", "int", "500");
    SavedStore(store).Put("car0", "int[]", "[8,3,3,3,8,3,6,6]");

    const test::RunResult run = RunDeadhills({"--headless", "--scene", "lvl_1_1", "--seed", "7", "--data-dir", data,
                                              "--report", report, "--autopilot", "--seconds", "150"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
    const nlohmann::json& runs = result["runs"];
    ASSERT_GE(runs.size(), 1u);
    EXPECT_EQ(runs[0]["end"], "finished");
    EXPECT_EQ(result["scene"], "menu") << "the autopilot left the results for the garage";

    // Every run that reached its results was paid once, at its own amount; a run still
    // on its way (or just ended) at exit was not paid yet.
    const std::vector<int> paid = Payouts(run.err);
    ASSERT_GE(paid.size(), 1u);
    int total = 0;
    for (size_t i = 0; i < paid.size(); ++i) {
        ASSERT_LT(i, runs.size());
        EXPECT_NE(runs[i]["end"], nullptr);
        EXPECT_EQ(paid[i], runs[i]["totalCoins"].get<int>()) << "run " << i;
        total += paid[i];
    }
    EXPECT_GT(paid[0], 0);
    EXPECT_EQ(std::stoi(SavedStore::ReadAll(store)["coins"]), 500 + total);
    EXPECT_EQ(result["balances"]["coins"].get<int>(), 500 + total);
}

} // namespace
} // namespace dh
