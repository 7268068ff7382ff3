#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/RunDeadhills.h"

namespace dh {
namespace {

// A section opened straight from the command line shows its start in the very first frame:
// the saved picture is the drawn road and its objects, not an empty black frame (which
// compresses to a few kilobytes).
TEST(SectionScreenshot, FirstFrameOfASectionShowsItsStart)
{
    test::TempDir dir;
    const std::string shot = dir.File("start.png");
    const test::RunResult run = test::RunDeadhills(
        {"--headless", "--data-dir", dir.File("data"), "--scene", "lvl_3_2", "--frames", "1", "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("error:"), std::string::npos) << run.err;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 40'000u);
}

} // namespace
} // namespace dh
