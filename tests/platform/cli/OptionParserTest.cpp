/*
 * Feeds argument lists to OptionParser::Parse and checks the Result, which carries either filled
 * options or an error text. One test covers a full valid line, one an empty line and one a table
 * of bad lines. The last test holds the help text to the list of flags, so a new flag should be
 * added there too.
 */
#include <gtest/gtest.h>

#include "platform/cli/OptionParser.h"

namespace dh {
namespace {

TEST(OptionParserTest, ReadsEveryFlag)
{
    // Values come both as a separate argument and joined with '=', as in --assets=A. The seed is
    // the largest unsigned 32-bit number, so it must not pass through a signed int.
    const OptionParser::Result r = OptionParser::Parse(
        {"--headless", "--data-dir", "D", "--assets=A", "--scene", "lvl_1_1", "--frames", "10", "--seconds", "2.5",
         "--now", "2024-03-07 09:05:00", "--seed", "4294967295", "--script", "s.txt", "--autopilot", "--runs", "3",
         "--report", "r.json", "--screenshot", "shot.png", "--opened-from-notification", "17"});
    ASSERT_TRUE(r.Ok()) << r.error;
    const Options& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "D");
    EXPECT_EQ(o.assetsDir, "A");
    EXPECT_EQ(o.scene, "lvl_1_1");
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.now, DateTime(2024, 3, 7, 9, 5, 0));
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_TRUE(o.autopilot);
    EXPECT_EQ(o.runs, 3);
    EXPECT_EQ(o.reportPath, "r.json");
    EXPECT_EQ(o.screenshotPath, "shot.png");
    EXPECT_EQ(o.openedFromNotification, 17);
    EXPECT_FALSE(o.showHelp || o.showVersion);
}

TEST(OptionParserTest, NothingGivenMeansAWindowedGameWithDefaults)
{
    const OptionParser::Result r = OptionParser::Parse({});
    ASSERT_TRUE(r.Ok());
    EXPECT_FALSE(r.options.headless);
    // Each of these tests as false when its flag was not given, which lets the game tell "not set"
    // from a chosen value.
    EXPECT_FALSE(r.options.frames || r.options.seconds || r.options.seed || r.options.now);
    EXPECT_TRUE(r.options.dataDir.empty() && r.options.scene.empty());
}

TEST(OptionParserTest, BadLinesGiveOneClearError)
{
    struct Case {
        std::vector<std::string> args;
        // A fragment of the expected message; the parser may add more text around it.
        const char* error;
    };
    // Several cases sit just past a limit: 4294967296 is one more than the largest seed, 0 is one
    // below the smallest run count, and 30 February has the right form but is no real date. "10x"
    // checks that digits followed by other text are not read as 10.
    const std::vector<Case> cases = {
        {{"--fly"}, "unknown option --fly"},
        {{"lvl_1_1"}, "unexpected argument lvl_1_1"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames: '-1' is not a whole number"},
        {{"--frames", "10x"}, "--frames: '10x' is not a whole number"},
        {{"--seconds", "0"}, "--seconds: '0' is not a number of seconds"},
        {{"--seconds", "nan"}, "--seconds: 'nan'"},
        {{"--runs", "0"}, "--runs: '0' is not a whole number from 1"},
        {{"--seed", "-3"}, "--seed: '-3'"},
        {{"--seed", "4294967296"}, "--seed: '4294967296'"},
        {{"--now", "2024-02-30 10:00:00"}, "--now: '2024-02-30 10:00:00' is not a local time"},
        {{"--now", "03/07/24 9:05:00"}, "--now:"},
        {{"--data-dir", ""}, "--data-dir: needs a non-empty value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--export-save", "a", "--import-save", "b"}, "--export-save and --import-save go one at a time"},
    };
    for (const Case& c : cases) {
        const OptionParser::Result r = OptionParser::Parse(c.args);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error;
        // The error has to fit on one line.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(OptionParserTest, HelpListsEveryFlag)
{
    const std::string help = OptionParser::HelpText();
    for (const char* flag : {"--headless", "--data-dir", "--assets", "--scene", "--frames", "--seconds", "--now", "--seed",
                             "--script", "--autopilot", "--runs", "--report", "--screenshot", "--opened-from-notification",
                             "--export-save", "--import-save", "--version", "--help"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

} // namespace
} // namespace dh
