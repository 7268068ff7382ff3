#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace dh {

// Everything the command line can ask for. Subsystems read what concerns them from
// Options::Current() (the screenshot, the autopilot, the notification that opened the game).
struct Options {
    bool headless = false;
    std::string dataDir;   // empty: the per-user folder
    std::string assetsDir; // empty: searched next to the executable, then in the build and source trees
    std::string scene;     // empty: the splash
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<DateTime> now;
    std::optional<uint32_t> seed;
    std::string scriptPath;
    bool autopilot = false;
    std::optional<int> runs; // with the autopilot: quit once this many runs have ended
    std::string reportPath;
    std::string screenshotPath;
    int screenWidth = 1920;  // the headless screen and the saved frames
    int screenHeight = 1080;
    std::optional<int> openedFromNotification;
    std::string exportSavePath; // set: copy the saved progress to this file and exit
    std::string importSavePath; // set: replace the saved progress with this file's and exit
    std::optional<long long> killAfterWrites; // crash tests: SIGKILL right after this many store writes
    bool showVersion = false;
    bool showHelp = false;

    static const Options& Current();
    static void SetCurrent(const Options& options);
};

} // namespace dh
