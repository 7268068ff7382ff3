#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cli/ScriptCommand.h"
#include "platform/time/TimeSpan.h"

namespace dh {

// Reads --script files: "<seconds> <command> [arguments]" a line; blank lines and lines
// starting with # are skipped. Every line is checked before the run starts.
class ScriptParser {
public:
    struct Line {
        std::optional<ScriptCommand> command; // nothing for a blank or comment line
        std::string error;                    // what is wrong with the line, if anything
    };

    static Line ParseLine(std::string_view text);
    // The file's commands in time order (equal times keep file order), or nothing with
    // error set to "FILE:LINE: what is wrong" (or why the file cannot be read).
    static std::optional<std::vector<ScriptCommand>> ParseFile(const std::string& path, std::string& error);
    // "+3h", "+90m", "+30s" (or with "-"): how far the clock command moves the clock.
    static std::optional<TimeSpan> ParseClockOffset(std::string_view text);
};

} // namespace dh
