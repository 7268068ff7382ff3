/*
 * Maps command names to handlers in one process-wide table that Register fills and Dispatch
 * searches, so the code playing a script need not know who carries out a command.
 */
#include "platform/cli/ScriptCommands.h"

#include <map>

#include "platform/log/Log.h"

namespace dh {

namespace {
// Built on first use, so a static initialiser in another source file can register safely before
// main. The transparent comparison lets find take a string_view directly.
std::map<std::string, ScriptCommands::Handler, std::less<>>& Handlers()
{
    static std::map<std::string, ScriptCommands::Handler, std::less<>> handlers;
    return handlers;
}
} // namespace

void ScriptCommands::Register(std::string name, Handler handler) { Handlers()[std::move(name)] = std::move(handler); }

void ScriptCommands::Unregister(std::string_view name)
{
    if (auto it = Handlers().find(name); it != Handlers().end()) Handlers().erase(it);
}

bool ScriptCommands::IsRegistered(std::string_view name) { return Handlers().find(name) != Handlers().end(); }

bool ScriptCommands::Dispatch(const ScriptCommand& command)
{
    auto it = Handlers().find(command.name);
    if (it == Handlers().end()) {
        Log::Error("script line " + std::to_string(command.line) + ": nothing handles '" + command.name +
                   "' in this build; skipped");
        return false;
    }
    // Copy: a handler may register or unregister commands while it runs.
    const Handler handler = it->second;
    handler(command);
    return true;
}

} // namespace dh
