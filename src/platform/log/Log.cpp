/*
 * Sends each log line to stderr, to an optional file and to the innermost active LogCapture. The
 * shared state belongs to logMutex, which writers, settings and captures take before touching it.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>

namespace dh {

namespace {

std::mutex logMutex;
std::FILE* logFile = nullptr;
bool echoInfo = true;
bool echoAny = true;
LogCapture* activeCapture = nullptr;

const char* Prefix(Log::Level level)
{
    switch (level) {
    case Log::Level::Warning: return "warning: ";
    case Log::Level::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void Log::Write(Level level, std::string_view line)
{
    // Background scene loads may log from their worker thread.
    std::lock_guard lock(logMutex);
    const char* prefix = Prefix(level);
    // Info needs both switches on; warnings and errors need only echoAny. The file and the capture
    // ignore both.
    if (echoAny && (level != Level::Info || echoInfo)) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    if (logFile) {
        std::fprintf(logFile, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        // Flushed line by line, so the last lines survive a crash.
        std::fflush(logFile);
    }
    if (activeCapture) activeCapture->lines.emplace_back(std::string(prefix) + std::string(line));
}

bool Log::OpenFile(const std::string& path)
{
    std::lock_guard lock(logMutex);
    if (logFile) std::fclose(logFile);
    // Appends to an existing file. On failure logFile is null and Write skips it.
    logFile = std::fopen(path.c_str(), "a");
    return logFile != nullptr;
}

void Log::CloseFile()
{
    std::lock_guard lock(logMutex);
    if (logFile) std::fclose(logFile);
    logFile = nullptr;
}

void Log::SetEchoInfo(bool echo)
{
    std::lock_guard lock(logMutex);
    echoInfo = echo;
}

void Log::SetEcho(bool echo)
{
    std::lock_guard lock(logMutex);
    echoAny = echo;
}

LogCapture::LogCapture()
{
    std::lock_guard lock(logMutex);
    // Captures nest like a stack, so they must be destroyed in reverse order of creation.
    previous = activeCapture;
    activeCapture = this;
}

LogCapture::~LogCapture()
{
    std::lock_guard lock(logMutex);
    activeCapture = previous;
}

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const auto& line : lines) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

} // namespace dh
