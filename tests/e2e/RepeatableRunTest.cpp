// A headless run depends only on its seed, script and store: the same section played
// through the loading screen ends the same alone and while other runs compete for the
// processor (and so for the scene loader's worker).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "e2e/RunDeadhills.h"
#include "e2e/SavedStore.h"

namespace dh {
namespace {

using test::RunDeadhills;
using test::SavedStore;

// Plays lvl_8_2 with the stock car 7 from the menu; the report without its frame timings.
nlohmann::json PlayFromTheMenu(const std::string& name)
{
    test::TempDir dir;
    const std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    {
        SavedStore store(data + "/prefs.sqlite");
        store.Put("showTutorial", "int", "0");
        store.Put("actualCarIndex", "int", "7");
        store.Put("actualStageId", "int", "8");
        store.Put("actualSectionId", "int", "2");
    }
    const std::string script = dir.File("play.txt"), report = dir.File("report.json");
    std::ofstream(script) << "5.0 tap playBtn\n";
    const test::RunResult run = RunDeadhills({"--headless", "--data-dir", data, "--seed", "7", "--autopilot",
                                              "--seconds", "40", "--script", script, "--report", report});
    EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
    nlohmann::json result = nlohmann::json::parse(test::ReadWholeFile(report), nullptr, false);
    if (result.is_object()) result.erase("frameTimeMs");
    return result;
}

TEST(RepeatableRunTest, TheSameRunEndsTheSameAloneAndUnderLoad)
{
    const nlohmann::json alone = PlayFromTheMenu("alone");
    ASSERT_TRUE(alone.is_object());
    ASSERT_GE(alone["runs"].size(), 1u) << alone.dump();
    EXPECT_EQ(alone["runs"][0]["scene"], "lvl_8_2");

    std::vector<std::future<nlohmann::json>> crowd;
    for (int i = 0; i < 3; ++i) crowd.push_back(std::async(std::launch::async, PlayFromTheMenu, "crowded"));
    for (auto& run : crowd) EXPECT_EQ(run.get(), alone);
}

} // namespace
} // namespace dh
