#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/cli/ScriptCommand.h"

namespace dh {

// Who carries out each script command: subsystems register their commands by name
// (input: press, release, tap, key; rendering: screenshot), the app runner clock and quit.
class ScriptCommands {
public:
    using Handler = std::function<void(const ScriptCommand&)>;

    // A later registration under the same name replaces the earlier one.
    static void Register(std::string name, Handler handler);
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // Runs the command's handler; logs an error and returns false when none is registered.
    static bool Dispatch(const ScriptCommand& command);
};

} // namespace dh
