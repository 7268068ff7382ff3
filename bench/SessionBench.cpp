// Whole sessions of the game binary, measured from outside as a player meets them: start-up
// to the garage, the loading screens, the start of a run and the peak resident memory of
// garage -> run -> garage, headless and in a window (on an X server of its own when there
// is no display). Each benchmark is one session; scripts/bench repeats it and shows medians.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "XDisplay.h"
#include "platform/store/SqlitePrefs.h"

namespace dh {
namespace {

using Clock = std::chrono::steady_clock;

// A fresh data dir for a player past the tutorial with a tuned first car.
class DataDir {
public:
    DataDir()
    {
        char pattern[] = "/tmp/deadhills-bench-XXXXXX";
        path = mkdtemp(pattern) ? pattern : "";
        SqlitePrefs prefs(path + "/prefs.sqlite");
        prefs.SetInt("showTutorial", 0);
        prefs.SetInt("coins", 2000);
        prefs.SetIntArray("car0", {8, 3, 3, 3, 8, 3, 6, 6});
    }
    ~DataDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

struct Session {
    int exitCode = -1;
    double maxResidentMB = 0.0;
    double secondsToMark = -1.0;  // until the first stderr line holding the mark
    nlohmann::json report;
};

// Runs the game with these arguments; stops it early once a stderr line holds stopAtMark
// (when given). Its peak resident memory comes from the kernel's own count.
Session RunGame(const std::vector<std::string>& args, const std::string& mark, bool stopAtMark, const std::string& reportPath)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Sessions are measured without sound hardware, the same on every machine.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dup2(pipeEnds[1], 2);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv{const_cast<char*>(DEADHILLS_BINARY)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    Session session;
    FILE* err = fdopen(pipeEnds[0], "r");
    char line[4096];
    while (err && std::fgets(line, sizeof line, err)) {
        if (session.secondsToMark >= 0.0 || mark.empty() || std::string(line).find(mark) == std::string::npos) continue;
        session.secondsToMark = std::chrono::duration<double>(Clock::now() - start).count();
        if (stopAtMark) kill(child, SIGKILL);
    }
    if (err) std::fclose(err);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    session.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    session.maxResidentMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!reportPath.empty()) {
        std::ifstream in(reportPath);
        session.report = nlohmann::json::parse(in, nullptr, false);
    }
    return session;
}

// The garage's entry: from this log line on it takes taps.
constexpr const char* kGarageReady = "justShowMap:";

// A session: the garage, Play at 5 s, the first section on autopilot, its results and back.
std::vector<std::string> SessionArgs(const DataDir& data, bool headless, int seconds)
{
    std::ofstream(data.File("play.txt")) << "5.0 tap playBtn\n";
    std::vector<std::string> args{"--data-dir", data.path, "--seed", "7", "--autopilot", "--seconds", std::to_string(seconds),
                                  "--script", data.File("play.txt"), "--report", data.File("report.json")};
    if (headless) args.insert(args.begin(), "--headless");
    return args;
}

struct SessionFigures {
    double firstRunFrameMs = -1.0;
    double laterRunFrameMaxMs = -1.0;
    double runFrameMeanMs = -1.0;
    double loadingFrameMaxMs = -1.0;
    bool backInGarage = false;
};

SessionFigures Summarise(const nlohmann::json& report)
{
    SessionFigures figures;
    if (!report.is_object() || !report.contains("frameTimeMs")) return figures;
    const nlohmann::json& stretches = report["frameTimeMs"]["scenes"];
    for (size_t i = 0; i < stretches.size(); ++i) {
        const nlohmann::json& stretch = stretches[i];
        const std::string scene = stretch["scene"];
        const double first = stretch["firstMs"], later = stretch["maxAfterFirstMs"];
        if (scene.starts_with("lvl_") && figures.firstRunFrameMs < 0.0) {
            figures.firstRunFrameMs = first;
            figures.laterRunFrameMaxMs = later;
            figures.runFrameMeanMs = stretch["meanMs"];
        }
        // Every frame of a loading screen (the logo's too: it loads the garage), the one that
        // switches to what it loaded included: a frame counts for the scene it began in.
        if (scene.ends_with("LoadingScene") || scene == "splash") {
            figures.loadingFrameMaxMs = std::max({figures.loadingFrameMaxMs, first, later});
        }
        if (scene == "menu" && i > 0) figures.backInGarage = true;
    }
    return figures;
}

void ReportSession(benchmark::State& state, const Session& session, const std::string& where)
{
    const SessionFigures figures = Summarise(session.report);
    if (session.exitCode != 0 || !figures.backInGarage || figures.firstRunFrameMs < 0.0) {
        state.SkipWithError("the session did not go garage -> run -> garage");
        return;
    }
    bench::Figure("session garage -> run -> garage, peak resident memory (" + where + ")", session.maxResidentMB, "MB", "<100");
    bench::Figure("first frame of a run (" + where + ")", figures.firstRunFrameMs, "ms", "<16");
    bench::Figure("slowest later frame of the run (" + where + ")", figures.laterRunFrameMaxMs, "ms", "<16");
    state.counters["peakMB"] = session.maxResidentMB;
    state.counters["firstRunFrameMs"] = figures.firstRunFrameMs;
    state.counters["laterRunFrameMaxMs"] = figures.laterRunFrameMaxMs;
    if (where == "window") {
        // Headless runs wait for each background load in its frame, so only a window shows these.
        bench::Figure("slowest loading-screen frame (window)", figures.loadingFrameMaxMs, "ms", "<33");
        bench::Figure("run frame with the window backend, mean", figures.runFrameMeanMs, "ms", "<16");
        state.counters["loadingFrameMaxMs"] = figures.loadingFrameMaxMs;
    }
}

void BM_StartUpToGarageHeadless(benchmark::State& state)
{
    for (auto _ : state) {
        DataDir data;
        // Headless, the logo's and loading screen's waits take no real time: this is the work.
        const Session session = RunGame({"--headless", "--data-dir", data.path, "--frames", "600"}, kGarageReady, true, "");
        if (session.secondsToMark < 0.0) {
            state.SkipWithError("the garage never came");
            return;
        }
        state.SetIterationTime(session.secondsToMark);
        bench::Figure("start-up to the interactive garage (headless: logo and fades take no time)", session.secondsToMark, "s",
                      "<0.5");
    }
}
BENCHMARK(BM_StartUpToGarageHeadless)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartUpToGarageWindow(benchmark::State& state)
{
    const bench::XDisplay display;
    if (!display.usable) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    for (auto _ : state) {
        DataDir data;
        const Session session = RunGame({"--data-dir", data.path, "--scene", "menu"}, kGarageReady, true, "");
        if (session.secondsToMark < 0.0) {
            state.SkipWithError("the garage never came");
            return;
        }
        state.SetIterationTime(session.secondsToMark);
        bench::Figure("start-up to the interactive garage (window, straight to the garage)", session.secondsToMark, "s", "<0.5");
    }
}
BENCHMARK(BM_StartUpToGarageWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SessionHeadless(benchmark::State& state)
{
    for (auto _ : state) {
        DataDir data;
        const Session session = RunGame(SessionArgs(data, true, 45), "", false, data.File("report.json"));
        ReportSession(state, session, "headless");
    }
}
BENCHMARK(BM_SessionHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SessionWindow(benchmark::State& state)
{
    const bench::XDisplay display;
    if (!display.usable) {
        state.SkipWithError("no display and no Xvfb");
        return;
    }
    for (auto _ : state) {
        DataDir data;
        const Session session = RunGame(SessionArgs(data, false, 40), "", false, data.File("report.json"));
        ReportSession(state, session, "window");
    }
}
BENCHMARK(BM_SessionWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dh
