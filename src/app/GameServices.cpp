/*
 * Hooks the game's services into the app runner: InstallGameServices only registers two steps, and
 * the work happens when the runner calls them. StartServices brings up rendering, audio and
 * notifications, then adds the demo scene, report sections, input handler and screenshot command.
 * StopServices takes a last screenshot if one was asked for, then shuts down. The notification
 * object and its frame hook live in file-level variables shared by both steps.
 */
#include "app/GameServices.h"

#include "app/Autopilot.h"

#include "demo/RenderDemo.h"
#include "platform/app/AppRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cli/Options.h"
#include "platform/input/Input.h"
#include "platform/cli/ScriptCommands.h"
#include "platform/log/Log.h"
#include "platform/loop/GameLoop.h"
#include "platform/notify/DesktopNotifications.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneCatalog.h"
#include "platform/app/Application.h"
#include "platform/time/DateTime.h"
#include "run/RunReport.h"

#include <memory>

namespace dh {

namespace {

std::unique_ptr<DesktopNotifications> notifications;
int notificationsHook = 0;

void StartNotifications()
{
    const Options& options = Options::Current();
    // Headless runs keep their notifications in the data dir but never pop up on a desktop.
    notifications = std::make_unique<DesktopNotifications>(Application::PersistentDataPath(), options.openedFromNotification,
                                                           !options.headless);
    Notifications::SetCurrent(notifications.get());
    // The hook looks up the current notifications every frame, so it must be added after
    // SetCurrent.
    notificationsHook = GameLoop::AddHook(GameLoop::Stage::AfterFrame, [] { Notifications::Current().ShowDue(DateTime::Now()); });
}

// Undoes the start in reverse: the hook goes first because it dereferences the current
// notifications, and the global pointer is cleared before its object is destroyed.
void StopNotifications()
{
    GameLoop::RemoveHook(notificationsHook);
    Notifications::SetCurrent(nullptr);
    notifications.reset();
}

void SaveScreenshot(const std::string& path)
{
    // A failed save is only logged, so shutdown carries on.
    if (!RenderSystem::SaveScreenshot(path)) Log::Error("cannot save the screenshot " + path);
}

void StartServices()
{
    RenderSystem::Init(AppRunner::Window(), {Options::Current().screenWidth, Options::Current().screenHeight});
    AudioSystem::Init();
    StartNotifications();
    if (!SceneCatalog::Has("render_demo")) SceneCatalog::Register("render_demo", BuildRenderDemo);
    RunReport::RegisterReportSections();
    if (Options::Current().autopilot) Autopilot::Install();
    AppRunner::AddEventHandler(Input::HandleEvent);
    ScriptCommands::Register("screenshot", [](const ScriptCommand& command) {
        if (!command.args.empty()) SaveScreenshot(command.args.front());
    });
}

void StopServices()
{
    const Options& options = Options::Current();
    // Must run while the renderer is still up.
    if (!options.screenshotPath.empty()) SaveScreenshot(options.screenshotPath);
    // The renderer goes before the runner destroys the window it draws into.
    RenderSystem::Shutdown();
    AudioSystem::Shutdown();
    StopNotifications();
}

} // namespace

void InstallGameServices()
{
    AppRunner::AddStartUpStep(StartServices);
    AppRunner::AddShutdownStep(StopServices);
}

} // namespace dh
