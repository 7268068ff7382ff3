/*
 * Checks how script text becomes timed commands. ParseLine turns one line into a command, an error
 * or, for blank and comment lines, neither; ParseFile applies the format to a whole file, sorts
 * the commands by time and puts the file name and line number into its error. The file tests write
 * their scripts into a temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/cli/ScriptParser.h"
#include "support/TempDir.h"

namespace dh {
namespace {

TEST(ScriptParserTest, ReadsEveryCommand)
{
    struct Case {
        const char* line;
        double time;
        const char* name;
        std::vector<std::string> args;
    };
    // Spaces and tabs may surround the time and the command. A tap or screenshot takes the rest of
    // the line as one argument, so paths may hold spaces; swipe splits its two numbers off the end
    // and keeps "Map/Cards Strip" whole.
    const std::vector<Case> cases = {
        {"0 press gas", 0.0, "press", {"gas"}},
        {"  1.5\trelease   turbo ", 1.5, "release", {"turbo"}},
        {"2 tap Canvas/Pause Menu/Resume", 2.0, "tap", {"Canvas/Pause Menu/Resume"}},
        {"3 key back", 3.0, "key", {"back"}},
        {"4 clock +3h", 4.0, "clock", {"+3h"}},
        {"5 screenshot out/frame 1.png", 5.0, "screenshot", {"out/frame 1.png"}},
        {"6 quit", 6.0, "quit", {}},
        {"7 swipe Map/Cards Strip -600 0", 7.0, "swipe", {"Map/Cards Strip", "-600", "0"}},
    };
    for (const Case& c : cases) {
        const ScriptParser::Line line = ScriptParser::ParseLine(c.line);
        ASSERT_TRUE(line.command) << c.line << ": " << line.error;
        EXPECT_EQ(line.command->time, c.time);
        EXPECT_EQ(line.command->name, c.name);
        EXPECT_EQ(line.command->args, c.args) << c.line;
    }
    for (const char* skipped : {"", "   ", "# a comment", "  # indented comment"}) {
        const ScriptParser::Line line = ScriptParser::ParseLine(skipped);
        // No command and no error together mean "nothing on this line", which callers must tell
        // apart from a bad line.
        EXPECT_FALSE(line.command);
        EXPECT_TRUE(line.error.empty());
    }
}

TEST(ScriptParserTest, RejectsBadLines)
{
    // Covers a missing or negative time, unknown commands and names, missing or surplus arguments,
    // and clock offsets without a sign, a number or a known unit.
    for (const char* bad : {"press gas", "-1 press gas", "1", "1 press", "1 press brake", "1 key escape", "1 clock 3h",
                            "1 clock +3d", "1 clock +h", "1 tap", "1 screenshot", "1 quit now", "1 jump", "1 swipe Cards", "1 swipe Cards -600",
                            "1 swipe Cards left 0"}) {
        const ScriptParser::Line line = ScriptParser::ParseLine(bad);
        EXPECT_FALSE(line.command) << bad;
        EXPECT_FALSE(line.error.empty()) << bad;
    }
}

TEST(ScriptParserTest, ClockOffsets)
{
    EXPECT_EQ(ScriptParser::ParseClockOffset("+3h"), TimeSpan::FromHours(3));
    EXPECT_EQ(ScriptParser::ParseClockOffset("+90m"), TimeSpan::FromMinutes(90));
    EXPECT_EQ(ScriptParser::ParseClockOffset("+30s"), TimeSpan::FromSeconds(30));
    // Fractions and negative offsets are allowed: -1.5 h is -90 minutes.
    EXPECT_EQ(ScriptParser::ParseClockOffset("-1.5h"), TimeSpan::FromMinutes(-90));
}

TEST(ScriptParserTest, FileIsSortedByTimeAndErrorsNameFileAndLine)
{
    test::TempDir dir;
    const std::string good = dir.File("good.txt");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is parsed. Both commands at time 2 must keep their file order, release before quit.
    std::ofstream(good) << "# drive\n2 release gas\n0.5 press gas\n2 quit\n";
    std::string error;
    const auto commands = ScriptParser::ParseFile(good, error);
    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(commands->size(), 3u);
    EXPECT_EQ((*commands)[0].name, "press");
    EXPECT_EQ((*commands)[0].line, 3);
    EXPECT_EQ((*commands)[1].name, "release");
    EXPECT_EQ((*commands)[2].name, "quit");

    const std::string bad = dir.File("bad.txt");
    std::ofstream(bad) << "0 press gas\n\n1 press brake\n";
    EXPECT_FALSE(ScriptParser::ParseFile(bad, error));
    EXPECT_EQ(error.rfind(bad + ":3: press needs one of gas", 0), 0u) << error;

    EXPECT_FALSE(ScriptParser::ParseFile(dir.File("missing.txt"), error));
    EXPECT_NE(error.find("cannot read script"), std::string::npos);
}

} // namespace
} // namespace dh
