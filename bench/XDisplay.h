// A display for bench programs that open windows: the one they were given, or an X server
// of their own (Xvfb, installed by scripts/setup) for as long as the object lives.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace dh::bench {

class XDisplay {
public:
    XDisplay()
    {
        if (const char* existing = std::getenv("DISPLAY"); existing && *existing) {
            usable = true;
            return;
        }
        const std::string number = std::to_string(60 + getpid() % 200);
        server = fork();
        if (server == 0) {
            std::freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", (":" + number).c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        const std::string socket = "/tmp/.X11-unix/X" + number;
        for (int waited = 0; waited < 100 && !std::filesystem::exists(socket); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        usable = std::filesystem::exists(socket);
        if (usable) setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~XDisplay()
    {
        if (server <= 0) return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        unsetenv("DISPLAY");
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool usable = false;

private:
    pid_t server = -1;
};

} // namespace dh::bench
