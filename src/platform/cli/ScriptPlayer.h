#pragma once
#include <vector>

#include "platform/cli/ScriptCommand.h"

namespace dh {

// Plays a parsed script: each frame, every command whose time has come is dispatched.
class ScriptPlayer {
public:
    ScriptPlayer() = default;
    // Commands must be in time order (ScriptParser::ParseFile gives them so).
    explicit ScriptPlayer(std::vector<ScriptCommand> commands) : script(std::move(commands)) {}

    // Dispatches the commands due at or before `unscaledTime` that have not run yet.
    void RunDue(double unscaledTime);
    bool Finished() const { return next >= script.size(); }

private:
    std::vector<ScriptCommand> script;
    size_t next = 0;
};

} // namespace dh
