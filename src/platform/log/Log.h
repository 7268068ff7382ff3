#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dh {

// The application log: lines go to stderr, to the data dir's log file once one is opened,
// and to any capture a test has installed.
class Log {
public:
    enum class Level { Info, Warning, Error };

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    // Appends to this file from now on; false if it cannot be opened (stderr still works).
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    // Quiet keeps stderr for warnings and errors only (headless tools and tests).
    static void SetEchoInfo(bool echo);
    // Off keeps stderr silent for every level (fuzzing, where bad input is the point).
    static void SetEcho(bool echo);
};

// Collects every line written while it lives (tests read what was logged).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    friend class Log;
    std::vector<std::string> lines;
    LogCapture* previous = nullptr;
};

} // namespace dh
