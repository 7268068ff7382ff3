/*
 * Runs the render_demo scene headless for 60 frames and checks the saved screenshot straight from
 * its bytes, with no image decoder.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "e2e/RunDeadhills.h"

namespace dh::test {
namespace {

uint32_t BigEndianAt(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended over the higher bits. The
    // bytes 00 00 07 80 give 0x780, which is 1920.
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(RenderDemoScreenshotTest, HeadlessRunSavesAFullHdPngOfTheLastFrame)
{
    TempDir dir;
    const std::string shot = dir.File("demo.png");
    const RunResult run = RunDeadhills({"--headless", "--data-dir", dir.File("data"), "--scene", "render_demo",
                                        "--frames", "60", "--screenshot", shot});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string png = ReadWholeFile(shot);
    // A PNG holds its signature in bytes 0 to 7, the IHDR length and type in 8 to 15, the width
    // from 16 and the height from 20. The reads below therefore need 24 bytes, and the assertion
    // stops the test before they could run past the end.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(BigEndianAt(png, 16), 1920u);
    EXPECT_EQ(BigEndianAt(png, 20), 1080u);
    EXPECT_EQ(run.err.find("missing sprite"), std::string::npos) << run.err;
}

} // namespace
} // namespace dh::test
