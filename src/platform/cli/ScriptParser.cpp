/*
 * Turns script text into checked commands in time order. ParseFile feeds each line to ParseLine,
 * which takes the time and the command name off the front with TakeWord and leaves the remainder
 * to CheckArguments. An empty error string stands for success at each step, and the first bad line
 * ends the file, so a caller gets a whole script or none.
 */
#include "platform/cli/ScriptParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "platform/cli/NumberText.h"

namespace dh {

namespace {

constexpr std::array<std::string_view, 4> kControls = {"gas", "turbo", "left", "right"};

std::string_view Trim(std::string_view s)
{
    // The carriage return is trimmed too, so a file with Windows line endings parses the same.
    const auto first = s.find_first_not_of(" \t\r");
    // An all-blank view must stop here: substr(npos) would throw.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Splits off the first blank-separated word.
std::string_view TakeWord(std::string_view& rest)
{
    rest = Trim(rest);
    // A word that runs to the end gives npos; min turns it into the length, so "quit" yields end 4
    // and the later substr returns an empty view instead of throwing.
    const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

// A swipe's distance in pixels; far past any screen is a typing error.
bool IsDistance(std::string_view text)
{
    constexpr double kFarthest = 100000.0;
    const std::optional<double> value = NumberText::ToDouble(text);
    return value && std::abs(*value) <= kFarthest;
}

// Checks a command's arguments; returns what is wrong, or nothing.
std::string CheckArguments(std::string_view name, std::string_view rest, std::vector<std::string>& args)
{
    if (name == "press" || name == "release") {
        if (std::find(kControls.begin(), kControls.end(), rest) == kControls.end()) {
            return std::string(name) + " needs one of gas, turbo, left, right";
        }
    } else if (name == "key") {
        if (rest != "back") return "key needs back";
    } else if (name == "clock") {
        if (!ScriptParser::ParseClockOffset(rest)) return "clock needs an offset like +3h, +90m or +30s";
    } else if (name == "tap" || name == "screenshot") {
        // An object path or a file name may contain blanks: the rest of the line is one argument.
        if (rest.empty()) return std::string(name) + (name == "tap" ? " needs an object path or name" : " needs a file");
    } else if (name == "swipe") {
        // The distances are split off from the right because the object may contain blanks.
        // "List/Row 2 0 -300" has dyAt 12 and dxAt 10, leaving "List/Row 2" as the object.
        const size_t dyAt = rest.find_last_of(" \t");
        // Trimming first skips a run of blanks between the distances. The front of rest is already
        // trimmed, so the index found still fits rest.
        const size_t dxAt = dyAt == std::string_view::npos ? dyAt : Trim(rest.substr(0, dyAt)).find_last_of(" \t");
        if (dxAt == std::string_view::npos) return "swipe needs an object path or name and two distances";
        const std::string_view dx = Trim(rest.substr(dxAt, dyAt - dxAt)), dy = Trim(rest.substr(dyAt));
        if (!IsDistance(dx) || !IsDistance(dy)) return "swipe needs two distances in pixels after the object";
        args = {std::string(Trim(rest.substr(0, dxAt))), std::string(dx), std::string(dy)};
        return {};
    } else if (name == "quit") {
        if (!rest.empty()) return "quit takes no arguments";
        return {};
    } else {
        return "unknown command '" + std::string(name) + "'";
    }
    args.emplace_back(rest);
    return {};
}

} // namespace

ScriptParser::Line ScriptParser::ParseLine(std::string_view text)
{
    Line line;
    std::string_view rest = Trim(text);
    if (rest.empty() || rest.front() == '#') return line;
    const std::string_view timeText = TakeWord(rest);
    const std::optional<double> time = NumberText::ToDouble(timeText);
    if (!time || *time < 0.0) {
        line.error = "expected a time in seconds first, found '" + std::string(timeText) + "'";
        return line;
    }
    ScriptCommand command;
    command.time = *time;
    command.name = std::string(TakeWord(rest));
    if (command.name.empty()) {
        line.error = "a command must follow the time";
        return line;
    }
    line.error = CheckArguments(command.name, rest, command.args);
    // The command is handed over only without an error, so a Line never carries both.
    if (line.error.empty()) line.command = std::move(command);
    return line;
}

std::optional<std::vector<ScriptCommand>> ScriptParser::ParseFile(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read script " + path;
        return std::nullopt;
    }
    std::vector<ScriptCommand> commands;
    std::string text;
    // Skipped lines count too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, text); ++number) {
        Line line = ParseLine(text);
        if (!line.error.empty()) {
            error = path + ":" + std::to_string(number) + ": " + line.error;
            return std::nullopt;
        }
        if (!line.command) continue;
        line.command->line = number;
        commands.push_back(std::move(*line.command));
    }
    // Lines at 2.0, 1.0 and 2.0 seconds come out as second, first, third.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return commands;
}

std::optional<TimeSpan> ScriptParser::ParseClockOffset(std::string_view text)
{
    // The shortest form is a sign, one digit and a unit, as in "+3h".
    if (text.size() < 3 || (text.front() != '+' && text.front() != '-')) return std::nullopt;
    // Drops the sign and the unit: "+90m" gives substr(1, 2), which is "90".
    const std::optional<double> amount = NumberText::ToDouble(text.substr(1, text.size() - 2));
    // The direction comes from the leading sign alone, so a negative amount is refused.
    if (!amount || *amount < 0.0) return std::nullopt;
    const double sign = text.front() == '-' ? -1.0 : 1.0;
    switch (text.back()) {
    case 'h': return TimeSpan::FromHours(sign * *amount);
    case 'm': return TimeSpan::FromMinutes(sign * *amount);
    case 's': return TimeSpan::FromSeconds(sign * *amount);
    default: return std::nullopt;
    }
}

} // namespace dh
