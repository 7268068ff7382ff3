#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/cli/Options.h"
#include "platform/cli/ScriptPlayer.h"
#include "platform/app/FrameStats.h"

union SDL_Event;
struct SDL_Window;

namespace dh {

class Clock;
class SqlitePrefs;
class GhostStore;

// Runs the game for one process: SDL, the data dir with its log and store, the random
// seed, the clock, then frames until quit or the --frames/--seconds limit, then the report.
class AppRunner {
public:
    // The scene a run starts in without --scene.
    static constexpr const char* kFirstScene = "splash";
    // Starts a scene by name; false when no scene of that name exists. By default it
    // loads from the scene catalog; tests and tools may install another.
    using SceneStarter = std::function<bool(const std::string& name)>;
    using EventHandler = std::function<void(const SDL_Event& event)>;

    static void SetSceneStarter(SceneStarter starter);
    // Runs once the services are up, before the first scene: objects that live for the
    // whole run, whichever scene comes first.
    using StartUpStep = std::function<void()>;
    static void AddStartUpStep(StartUpStep step);
    // Runs after the last frame, before the report and the scene teardown (saved frames).
    static void AddShutdownStep(StartUpStep step);
    // Every SDL event reaches every handler (input, the renderer's resize); returns an id.
    static int AddEventHandler(EventHandler handler);
    static void RemoveEventHandler(int id);
    // The game window, or null in headless runs. The renderer draws into it.
    static SDL_Window* Window();

    explicit AppRunner(Options options);
    ~AppRunner();
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    // The process exit code: 0 after a normal run, 2 for a bad script, data dir, report
    // path or --scene name, 1 when SDL cannot start.
    int Run();

private:
    // --export-save / --import-save: no window, no scene; 0 or 2 with one line.
    int RunSaveCommand();
    void StartBackup();
    bool Prepare();
    bool StartServices();
    bool StartScene();
    void RegisterScriptCommands();
    void RunFrames();
    bool ShouldStop() const;
    void PollEvents();
    float NextFrameTime();
    bool WriteReport() const;
    void Shutdown();

    Options options;
    std::string dataDir;
    ScriptPlayer script;
    FrameStats frameStats;
    std::string frameScene;
    std::unique_ptr<SqlitePrefs> prefs;
    std::unique_ptr<GhostStore> ghosts;
    std::thread backupWorker;
    std::unique_ptr<Clock> clock;
    bool sdlStarted = false;
    int frames = 0;
    int sceneLoadedListener = 0;
    double lastFrameStart = 0.0;
};

} // namespace dh
