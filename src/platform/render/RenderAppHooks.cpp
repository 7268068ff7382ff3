// Plugs the renderer into the application runner: the backend once the window (or the
// headless run) is up, and the script's "screenshot FILE" command.
#include "platform/app/AppRunner.h"
#include "platform/cli/ScriptCommands.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"

namespace dh {

namespace {

void StartRendering()
{
    RenderSystem::Init(AppRunner::Window());
    ScriptCommands::Register("screenshot", [](const ScriptCommand& command) {
        if (command.args.empty()) {
            Log::Error("screenshot needs a file name");
            return;
        }
        RenderSystem::SaveScreenshot(command.args.front());
    });
}

const bool registered = [] {
    AppRunner::AddStartUpStep(StartRendering);
    return true;
}();

} // namespace

} // namespace dh
