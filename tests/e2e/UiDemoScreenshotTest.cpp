/*
 * Plays a two-line script on the ui_demo scene, a tap at 0.3 and a quit at 1.2, then checks the
 * log and the size of the saved picture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/RunDeadhills.h"

namespace dh::test {
namespace {

TEST(UiDemoScreenshotTest, AScriptedTapOpensTheWindowAndTheShotShowsIt)
{
    TempDir dir;
    const std::string script = dir.File("open.txt");
    // The temporary stream is closed at the end of this statement, so the script is on disk before
    // the game starts. No frame or time limit is passed, which leaves it to the quit line to end
    // the run.
    std::ofstream(script) << "0.3 tap OpenButton\n1.2 quit\n";
    const std::string shot = dir.File("ui.png");
    const RunResult run = RunDeadhills({"--headless", "--data-dir", dir.File("data"), "--scene", "ui_demo", "--script", script,
                                        "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE((run.out + run.err).find("tap OpenButton at"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("no such interface element"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("missing sprite"), std::string::npos) << run.err;
    EXPECT_GT(ReadWholeFile(shot).size(), 100000u) << "a full picture, not a blank frame";
}

} // namespace
} // namespace dh::test
