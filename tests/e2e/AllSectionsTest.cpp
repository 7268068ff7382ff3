/*
 * Seeds a fresh save folder for one section, runs the game headless on it and reads the outcome
 * from the JSON report. Sections() supplies the parameters, and Name() turns each into both the
 * scene to load and the suffix of the test's name. Each case has its own temporary folder, so no
 * case sees another's progress.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

struct Section {
    int level;
    int section;
};

std::string Name(const Section& s) { return "lvl_" + std::to_string(s.level) + "_" + std::to_string(s.section); }

// Every section with its level's car fully upgraded, on autopilot: obstacles, bridges,
// pools and barrels of the whole game must let a good car through to the finish.
class AllSectionsTest : public ::testing::TestWithParam<Section> {};

TEST_P(AllSectionsTest, TheLevelsFullyUpgradedCarFinishesOnAutopilot)
{
    const Section s = GetParam();
    test::TempDir dir;
    const std::string data = dir.File("data");
    const std::string report = dir.File("report.json");
    std::filesystem::create_directories(data);
    {
        // The inner scope ends the store's life before the game starts on the same file.
        SavedStore store(data + "/prefs.sqlite");
        // Cars count from 0 and levels from 1, so level 12 gets car 11.
        store.PutFullyUpgradedCar(s.level - 1);
        store.Put("actualStageId", "int", std::to_string(s.level));
        store.Put("actualSectionId", "int", std::to_string(s.section));
    }
    const test::RunResult run = RunDeadhills({"--headless", "--scene", Name(s), "--seed", "11", "--autopilot",
                                              "--runs", "1", "--seconds", "900", "--data-dir", data, "--report", report});
    // A failed run stops here, before its report is parsed.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report));
    ASSERT_GE(result["runs"].size(), 1u);
    EXPECT_EQ(result["runs"][0]["end"], "finished") << Name(s) << " ended at " << result["runs"][0]["distance"];
}

std::vector<Section> Sections()
{
    // 12 levels of 3 sections give 36 cases, from lvl_1_1 to lvl_12_3.
    std::vector<Section> all;
    for (int level = 1; level <= 12; ++level) {
        for (int section = 1; section <= 3; ++section) {
            all.push_back({level, section});
        }
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Sections, AllSectionsTest, ::testing::ValuesIn(Sections()),
                         [](const ::testing::TestParamInfo<Section>& param) { return Name(param.param); });

} // namespace
} // namespace dh
