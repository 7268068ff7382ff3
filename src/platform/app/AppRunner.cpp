#include "platform/app/AppRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/cli/ReportSections.h"
#include "platform/cli/ScriptCommands.h"
#include "platform/cli/ScriptParser.h"
#include "platform/log/Log.h"
#include "platform/loop/GameLoop.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SaveFileCheck.h"
#include "platform/store/SaveTransfer.h"
#include "platform/store/MemoryGhostStore.h"
#include "platform/store/SqliteGhostStore.h"
#include "platform/store/SqlitePrefs.h"
#include "platform/store/StoreBackups.h"
#include "platform/time/ManualClock.h"
#include "platform/time/SystemClock.h"
#include "platform/time/Time.h"

namespace dh {

namespace {

// As a power cut or the system's task killer would: no handler, no flush, no exit code.
[[noreturn]] void StopAtOnce()
{
#ifdef SIGKILL
    std::raise(SIGKILL);
#endif
    std::_Exit(137);
}

// Headless frames pass this step however long they take to compute, so game time does not depend
// on the machine's speed.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
// A window dragged or a debugger stop must not hand the game a huge step.
constexpr float kMaxFrameTime = 0.1f;

// In the background, so a window reads the first scene's art on the loader's workers rather
// than one page at a time as it is first drawn (a headless run switches in the first frame
// either way).
bool StartFromCatalog(const std::string& name)
{
    if (!SceneManager::HasScene(name)) return false;
    SceneManager::LoadSceneAsync(name);
    return true;
}

AppRunner::SceneStarter sceneStarter = StartFromCatalog;
std::vector<std::pair<int, AppRunner::EventHandler>> eventHandlers;
int nextEventHandlerId = 1;
SDL_Window* window = nullptr;

// Built on first call, so a static initialiser in another source file can add a step whatever
// order the files are initialised in.
std::vector<AppRunner::StartUpStep>& StartUpSteps()
{
    static std::vector<AppRunner::StartUpStep> steps;
    return steps;
}

std::vector<AppRunner::StartUpStep>& ShutdownSteps()
{
    static std::vector<AppRunner::StartUpStep> steps;
    return steps;
}

// The steady clock never jumps when the system time is changed. Its epoch is unspecified, so only
// differences between two readings mean anything.
double RealSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool IsFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// SDL hands over a string the caller must free, or null on failure. Null becomes an empty string,
// which Prepare rejects.
std::string DefaultDataDir()
{
    char* path = SDL_GetPrefPath("", "deadhills");
    std::string dir = path ? path : "";
    SDL_free(path);
    return dir;
}

// Must run before SDL_Init, which reads these variables to pick its drivers.
void UseHeadlessDrivers()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // An audio driver chosen by the caller (disk, for tests that listen) stays.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Opening creates a missing store, and moves a damaged one aside, before it is replaced.
bool OpenStoreForImport(const std::string& dataDir, const std::string& store, std::string& error)
{
    std::error_code made;
    std::filesystem::create_directories(dataDir, made);
    if (made) {
        error = "cannot use the data dir " + dataDir + ": " + made.message();
        return false;
    }
    if (!SqlitePrefs(store, StoreBackups::RecoverStore).IsPersistent()) error = "cannot open " + store;
    return error.empty();
}

} // namespace

// A null starter restores the catalog loader, so sceneStarter can be called without a check.
void AppRunner::SetSceneStarter(SceneStarter starter) { sceneStarter = starter ? std::move(starter) : StartFromCatalog; }

void AppRunner::AddStartUpStep(StartUpStep step) { StartUpSteps().push_back(std::move(step)); }

void AppRunner::AddShutdownStep(StartUpStep step) { ShutdownSteps().push_back(std::move(step)); }

int AppRunner::AddEventHandler(EventHandler handler)
{
    // The id is stored before the increment below, so the stored and returned values match: the
    // first handler gets 1, the next 2.
    eventHandlers.emplace_back(nextEventHandlerId, std::move(handler));
    return nextEventHandlerId++;
}

void AppRunner::RemoveEventHandler(int id)
{
    std::erase_if(eventHandlers, [id](const auto& entry) { return entry.first == id; });
}

SDL_Window* AppRunner::Window() { return window; }

AppRunner::AppRunner(Options runOptions) : options(std::move(runOptions)) {}

AppRunner::~AppRunner()
{
    if (backupWorker.joinable()) backupWorker.join();
}

int AppRunner::Run()
{
    Options::SetCurrent(options);
    if (!options.exportSavePath.empty() || !options.importSavePath.empty()) return RunSaveCommand();
    if (!Prepare()) return 2;
    if (!StartServices()) {
        Shutdown();
        return 1;
    }
    if (!StartScene()) {
        Shutdown();
        return 2;
    }
    RunFrames();
    for (const StartUpStep& step : ShutdownSteps()) step();
    const bool reported = WriteReport();
    Shutdown();
    return reported ? 0 : 1;
}

// Everything the command line names is checked before anything starts.
bool AppRunner::Prepare()
{
    if (!options.scriptPath.empty()) {
        std::string error;
        std::optional<std::vector<ScriptCommand>> commands = ScriptParser::ParseFile(options.scriptPath, error);
        if (!commands) {
            Log::Error(error);
            return false;
        }
        script = ScriptPlayer(std::move(*commands));
    }
    dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code error;
    // A folder that already exists is no error here. The test below also catches an empty path and
    // a path that is not a folder.
    std::filesystem::create_directories(dataDir, error);
    if (dataDir.empty() || error || !IsFolder(dataDir)) {
        Log::Error("cannot use the data dir '" + dataDir + "'" + (error ? ": " + error.message() : ""));
        return false;
    }
    if (!options.reportPath.empty()) {
        const std::filesystem::path parent = std::filesystem::path(options.reportPath).parent_path();
        // A bare file name such as run.json has no parent and passes; out/run.json needs the
        // folder out to exist already.
        if (!parent.empty() && !IsFolder(parent.string())) {
            Log::Error("cannot write the report " + options.reportPath + ": no folder " + parent.string());
            return false;
        }
    }
    if (!options.assetsDir.empty() && !IsFolder(options.assetsDir)) {
        Log::Error("no assets folder " + options.assetsDir);
        return false;
    }
    if (!options.assetsDir.empty() && !Resources::HoldsAssets(options.assetsDir)) {
        Log::Error("not an assets folder " + options.assetsDir + ": it has no data/GameData.json");
        return false;
    }
    return true;
}

int AppRunner::RunSaveCommand()
{
    Log::SetEchoInfo(false);
    dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    const std::string store = (std::filesystem::path(dataDir) / "prefs.sqlite").string();
    std::string error;
    if (!options.exportSavePath.empty()) {
        if (!SaveTransfer::Export(store, options.exportSavePath, error)) {
            Log::Error("cannot export the progress to " + options.exportSavePath + ": " + error);
            return 2;
        }
        std::printf("exported the progress to %s\n", options.exportSavePath.c_str());
        return 0;
    }
    const std::string& file = options.importSavePath;
    // The file is checked before the data dir is touched at all.
    const std::optional<SaveFileCheck::Contents> contents = SaveFileCheck::Read(file, error);
    if (!contents || !OpenStoreForImport(dataDir, store, error) || !SaveTransfer::Import(store, *contents, file, error)) {
        Log::Error("cannot import " + file + ": " + error + "; nothing was changed");
        return 2;
    }
    std::printf("imported %s; the progress before it is in %s\n", file.c_str(), StoreBackups(store).File(1).c_str());
    return 0;
}

bool AppRunner::StartServices()
{
    const std::filesystem::path dir(dataDir);
    Application::SetPersistentDataPath(dataDir);
    if (!Log::OpenFile((dir / "deadhills.log").string())) Log::Warning("cannot open the log file in " + dataDir);
    Log::Info(std::string(Application::ProductName()) + " " + std::string(Application::Version()));

    if (options.headless) UseHeadlessDrivers();
    const Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        Log::Error(std::string("cannot start SDL: ") + SDL_GetError());
        return false;
    }
    sdlStarted = true;
    // Pads are optional: the game plays on without them (and headless runs never look).
    if (!options.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info(std::string("no gamepads: ") + SDL_GetError());
    }

#ifdef SIGXFSZ
    // A file-size limit then fails a write, which the store survives, instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    prefs = std::make_unique<SqlitePrefs>((dir / "prefs.sqlite").string(), StoreBackups::RecoverStore);
    Prefs::SetCurrent(prefs.get());
    if (const std::optional<long long> last = options.killAfterWrites) {
        prefs->SetWriteObserver([last = *last](long long writes) {
            if (writes == last) StopAtOnce();
        });
    }
    // Opened after the prefs, which move a damaged file aside first. A file the prefs cannot
    // write (they said so in the log) cannot take ghosts either.
    if (prefs->IsPersistent()) ghosts = std::make_unique<SqliteGhostStore>((dir / "prefs.sqlite").string());
    else ghosts = std::make_unique<MemoryGhostStore>();
    GhostStore::SetCurrent(ghosts.get());
    StartBackup();

    const uint32_t seed = options.seed ? *options.seed : std::random_device()();
    Random::InitState(seed);
    Log::Info("random seed " + std::to_string(seed));

    const DateTime start = options.now ? *options.now : SystemClock::LocalNow();
    if (options.headless) {
        clock = std::make_unique<ManualClock>(start);
    } else {
        clock = std::make_unique<SystemClock>(start);
    }
    Clock::SetCurrent(clock.get());

    char* basePath = SDL_GetBasePath();
    Resources::SetRoot(Resources::ChooseRoot(options.assetsDir, basePath ? basePath : ""));
    SDL_free(basePath);
    Log::Info("assets from " + (Resources::Root().empty() ? std::string("the package") : Resources::Root()));

    RegisterScriptCommands();
    // Headless runs must not depend on how fast a worker thread reads a scene.
    SceneManager::waitForBackgroundLoads = options.headless;
    // A scene switch already costs a frame: the store folds its journal in there, not mid-run.
    sceneLoadedListener = SceneManager::AddLoadedListener([](Scene&, LoadSceneMode) { Prefs::Current().Checkpoint(); });
    Time::Reset();
    GameLoop::Reset();

    if (!options.headless) {
        // Landscape only; the hint must be set before the window exists.
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        window = SDL_CreateWindow("Dead Hills", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            Log::Error(std::string("cannot open a window: ") + SDL_GetError() + " (try --headless)");
            return false;
        }
    }
    return true;
}

// The store as it opened, before the game writes to it, copied on a thread of its own
// with its own connection, so the first frames never wait for it.
void AppRunner::StartBackup()
{
    if (!prefs->IsPersistent()) return;
    std::string error;
    StoreBackups::Snapshot snapshot = StoreBackups(prefs->Path()).Pin(error);
    if (!snapshot.db) return;
    backupWorker = std::thread([store = prefs->Path(), pinned = std::move(snapshot)]() mutable {
        std::string failure;
        StoreBackups(store).Write(std::move(pinned), failure);
    });
}

bool AppRunner::StartScene()
{
    // Runs before the scene name is tried, so these steps have happened even if the name turns out
    // to be unknown.
    for (const StartUpStep& step : StartUpSteps()) step();
    if (!options.scene.empty()) {
        // A scene asked for by name must exist, or the run ends with code 2. A missing default
        // scene below only warns, and the frames still run.
        if (sceneStarter(options.scene)) return true;
        Log::Error("no scene named '" + options.scene + "' is known to this build");
        return false;
    }
    if (!sceneStarter(kFirstScene)) Log::Warning(std::string("no first scene '") + kFirstScene + "' yet; the run stays empty");
    return true;
}

void AppRunner::RegisterScriptCommands()
{
    // A missing argument is parsed as empty text, and an offset that does not parse leaves the
    // clock alone.
    ScriptCommands::Register("clock", [](const ScriptCommand& command) {
        const std::optional<TimeSpan> offset =
            ScriptParser::ParseClockOffset(command.args.empty() ? "" : command.args.front());
        if (!offset) return;
        Clock::Current().Advance(*offset);
        Log::Info("clock: now " + Clock::Current().Now().ToString());
    });
    ScriptCommands::Register("quit", [](const ScriptCommand&) { Application::Quit(); });
}

void AppRunner::RunFrames()
{
    lastFrameStart = RealSeconds();
    while (!ShouldStop()) {
        const double frameStart = RealSeconds();
        // A frame counts for the scene it began in: the one that switches away (a loading
        // screen's last) is its scene's, the next one is the new scene's first.
        if (frameScene != SceneManager::ActiveSceneName()) frameScene = SceneManager::ActiveSceneName();
        const float frameTime = NextFrameTime();
        PollEvents();
        script.RunDue(Time::realtimeSinceStartup);
        GameLoop::RunFrame(frameTime);
        ++frames;
        if (options.headless) {
            // Advance by the difference of whole-run times so rounding never accumulates.
            clock->Advance(TimeSpan::FromSeconds(frames / 60.0) - TimeSpan::FromSeconds((frames - 1) / 60.0));
        }
        frameStats.Add((RealSeconds() - frameStart) * 1000.0, frameScene);
        if (!options.headless && Time::targetFrameRate > 0) {
            const double rest = 1.0 / Time::targetFrameRate - (RealSeconds() - frameStart);
            if (rest > 0.0) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
    }
}

bool AppRunner::ShouldStop() const
{
    if (GameLoop::QuitRequested()) return true;
    // Tested before each frame, so a limit of 0 runs none and a limit of 5 runs exactly five.
    if (options.frames && frames >= *options.frames) return true;
    // The epsilon absorbs the float frame times summed into the run time.
    return options.seconds && Time::realtimeSinceStartup >= *options.seconds - 1e-6;
}

float AppRunner::NextFrameTime()
{
    if (options.headless) return kHeadlessFrameTime;
    const double now = RealSeconds();
    const double elapsed = now - lastFrameStart;
    lastFrameStart = now;
    return std::min(static_cast<float>(elapsed), kMaxFrameTime);
}

void AppRunner::PollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) GameLoop::RequestQuit();
        // Mobile foreground and background events and desktop focus events are folded into one
        // gained or lost state.
        const bool gained = event.type == SDL_APP_DIDENTERFOREGROUND ||
                            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        const bool lost = event.type == SDL_APP_WILLENTERBACKGROUND ||
                          (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
        // Passes only on a real change, so a foreground event followed by a focus event notifies
        // the game once. The flag is set before SendFocus so that listeners reading IsFocused see
        // the new value.
        if ((gained || lost) && Application::IsFocused() != gained) {
            Application::SetFocused(gained);
            GameLoop::SendFocus(gained);
        }
        // Copy: a handler may add or remove handlers.
        const auto handlers = eventHandlers;
        // Since this walks the copy, a handler removed during the loop still gets this event, and
        // an added one starts with the next.
        for (const auto& entry : handlers) entry.second(event);
    }
}

bool AppRunner::WriteReport() const
{
    if (options.reportPath.empty()) return true;
    nlohmann::json report = nlohmann::json::object();
    ReportSections::WriteAll(report);
    report["frames"] = frames;
    report["seconds"] = Time::realtimeSinceStartup;
    report["scene"] = SceneManager::ActiveScene().name;
    nlohmann::json stretches = nlohmann::json::array();
    for (const FrameStats::SceneStretch& stretch : frameStats.Stretches()) {
        stretches.push_back({{"scene", stretch.scene}, {"frames", stretch.frames}, {"firstMs", stretch.firstMs},
                             {"maxAfterFirstMs", stretch.maxAfterFirstMs}, {"meanMs", stretch.MeanMs()}});
    }
    report["frameTimeMs"] = {{"mean", frameStats.Mean()}, {"p99", frameStats.Percentile99()}, {"max", frameStats.Max()},
                             {"scenes", stretches}};
    std::ofstream out(options.reportPath);
    out << report.dump(2) << '\n';
    if (!out) Log::Error("cannot write the report " + options.reportPath);
    return static_cast<bool>(out);
}

void AppRunner::Shutdown()
{
    if (backupWorker.joinable()) backupWorker.join();
    // Objects may save in OnDestroy, so they go before the store.
    SceneManager::RemoveLoadedListener(sceneLoadedListener);
    SceneManager::Reset();
    if (prefs) {
        prefs->Checkpoint();
        Log::Info("prefs: " + std::to_string(prefs->Writes()) + " writes this session");
    }
    GhostStore::SetCurrent(nullptr);
    ghosts.reset();
    Prefs::SetCurrent(nullptr);
    prefs.reset();
    Clock::SetCurrent(nullptr);
    clock.reset();
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (sdlStarted) SDL_Quit();
    sdlStarted = false;
    Log::CloseFile();
}

} // namespace dh
