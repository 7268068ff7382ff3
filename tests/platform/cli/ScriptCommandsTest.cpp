/*
 * Runs parsed commands through a ScriptPlayer, which hands those now due to the handlers
 * registered by name. The registry is shared, so tests remove what they add.
 */
#include <gtest/gtest.h>

#include "platform/cli/ScriptCommands.h"
#include "platform/cli/ScriptParser.h"
#include "platform/cli/ScriptPlayer.h"
#include "platform/log/Log.h"

namespace dh {
namespace {

// Takes the command without a check, so the line must be a valid one.
ScriptCommand Command(const char* line)
{
    return *ScriptParser::ParseLine(line).command;
}

TEST(ScriptCommandsTest, PlayerDispatchesDueCommandsOnceInOrder)
{
    std::vector<std::string> ran;
    ScriptCommands::Register("key", [&ran](const ScriptCommand& c) { ran.push_back("key@" + std::to_string(c.time)); });
    ScriptCommands::Register("press", [&ran](const ScriptCommand& c) { ran.push_back(c.args.at(0)); });

    ScriptPlayer player({Command("0 press gas"), Command("0.5 key back"), Command("1 press left")});
    player.RunDue(0.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"gas"}));
    player.RunDue(0.49);
    // Nothing was due at 0.49; now the commands for 0.5 and 1 both are, and run in time order.
    player.RunDue(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"gas", "key@0.500000", "left"}));
    EXPECT_TRUE(player.Finished());
    player.RunDue(5.0);
    EXPECT_EQ(ran.size(), 3u);

    // The handlers refer to the local ran, so they must go before it does.
    ScriptCommands::Unregister("key");
    ScriptCommands::Unregister("press");
}

TEST(ScriptCommandsTest, UnhandledCommandIsAnErrorLineNotACrash)
{
    ScriptCommands::Unregister("tap");
    LogCapture log;
    ScriptCommand command = Command("1 tap Canvas/Play");
    // A line parsed on its own has no place in a file, so the number is set by hand.
    command.line = 4;
    EXPECT_FALSE(ScriptCommands::Dispatch(command));
    EXPECT_TRUE(log.Contains("error: script line 4: nothing handles 'tap'"));
}

} // namespace
} // namespace dh
