/*
 * Dispatches commands from a time-ordered list, moving an index forward so that each runs once.
 */
#include "platform/cli/ScriptPlayer.h"

#include "platform/cli/ScriptCommands.h"

namespace dh {

void ScriptPlayer::RunDue(double unscaledTime)
{
    while (next < script.size() && script[next].time <= unscaledTime) {
        ScriptCommands::Dispatch(script[next++]);
    }
}

} // namespace dh
