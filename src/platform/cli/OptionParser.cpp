/*
 * Turns command-line arguments into an Options value, driven by one table of flags that also
 * supplies the help text. The parser splits an argument into a name and perhaps an inline value,
 * finds the table row and runs its apply function, which checks the value and stores it. Apply
 * functions answer with a message, empty on success; the parser puts the flag's name in front and
 * stops at the first failure. Arguments are applied from left to right, so a repeated flag
 * overwrites its earlier value.
 */
#include "platform/cli/OptionParser.h"

#include <functional>
#include <limits>

#include "platform/cli/NumberText.h"

namespace dh {

namespace {

// Applies a flag's value; returns what is wrong with it, or nothing.
using Apply = std::function<std::string(Options&, std::string_view)>;

struct Flag {
    const char* name;
    // Besides being the placeholder in the help text, this decides whether the parser takes a
    // value for the flag.
    const char* value; // null for a switch
    const char* help;
    Apply apply;
};

// The value as error messages quote it.
std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '\'').append(text).append(1, '\'');
    return quoted;
}

// Both bounds are inclusive. On failure out is left alone, so callers store the number only when
// the returned message is empty.
std::string IntegerIn(std::string_view text, int64_t low, int64_t high, int64_t& out)
{
    const std::optional<int64_t> value = NumberText::ToInteger(text);
    if (!value || *value < low || *value > high) {
        return Quoted(text) + " is not a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    }
    out = *value;
    return {};
}

// The member pointer lets one function serve every plain text option. Refusing empty text means
// "--report=" is an error, and that an empty path in Parse's final check can't have come from the
// command line.
Apply Text(std::string Options::*field)
{
    return [field](Options& o, std::string_view v) {
        if (v.empty()) return std::string("needs a non-empty value");
        o.*field = std::string(v);
        return std::string();
    };
}

// The value is ignored because Parse turns away "--headless=1" before it gets here.
Apply Switch(bool Options::*field)
{
    return [field](Options& o, std::string_view) {
        o.*field = true;
        return std::string();
    };
}

std::string ApplyFrames(Options& o, std::string_view v)
{
    int64_t frames = 0;
    // The upper bound is int's own, so the cast below can't lose anything. Zero is accepted here,
    // unlike for runs.
    std::string error = IntegerIn(v, 0, std::numeric_limits<int>::max(), frames);
    if (error.empty()) o.frames = static_cast<int>(frames);
    return error;
}

std::string ApplySeconds(Options& o, std::string_view v)
{
    const std::optional<double> seconds = NumberText::ToDouble(v);
    if (!seconds || *seconds <= 0.0) return Quoted(v) + " is not a number of seconds above 0";
    o.seconds = *seconds;
    return {};
}

std::string ApplyRuns(Options& o, std::string_view v)
{
    int64_t runs = 0;
    std::string error = IntegerIn(v, 1, std::numeric_limits<int>::max(), runs);
    if (error.empty()) o.runs = static_cast<int>(runs);
    return error;
}

std::string ApplyNow(Options& o, std::string_view v)
{
    // The field is assigned before it is tested, so a failed read replaces an earlier good value;
    // Parse then stops with the error.
    o.now = DateTime::ParseExact(v, "yyyy-MM-dd H:mm:ss");
    return o.now ? std::string() : Quoted(v) + " is not a local time like \"2024-03-07 09:05:00\"";
}

std::string ApplySeed(Options& o, std::string_view v)
{
    int64_t seed = 0;
    // Reading into 64 bits lets the full unsigned range, up to 4294967295, be checked before
    // narrowing.
    std::string error = IntegerIn(v, 0, std::numeric_limits<uint32_t>::max(), seed);
    if (error.empty()) o.seed = static_cast<uint32_t>(seed);
    return error;
}

std::string ApplyScreen(Options& o, std::string_view v)
{
    const size_t x = v.find('x');
    int64_t width = 0, height = 0;
    // Splits at the first x: "1440x1080" gives 1440 and 1080, while "1440x1080x2" leaves "1080x2",
    // which is no number. The messages for each half are dropped in favour of one that quotes the
    // whole value.
    if (x == std::string_view::npos || !IntegerIn(v.substr(0, x), 320, 7680, width).empty() ||
        !IntegerIn(v.substr(x + 1), 240, 4320, height).empty()) {
        return Quoted(v) + " is not a screen size like 1440x1080 (320x240 to 7680x4320)";
    }
    // Stored only once both halves have passed, so a bad height doesn't leave a new width behind.
    o.screenWidth = static_cast<int>(width);
    o.screenHeight = static_cast<int>(height);
    return {};
}

std::string ApplyKillAfterWrites(Options& o, std::string_view v)
{
    int64_t writes = 0;
    std::string error = IntegerIn(v, 1, std::numeric_limits<int64_t>::max(), writes);
    if (error.empty()) o.killAfterWrites = writes;
    return error;
}

std::string ApplyNotification(Options& o, std::string_view v)
{
    int64_t id = 0;
    // Negative ids are valid, as the range is all of int.
    std::string error = IntegerIn(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), id);
    if (error.empty()) o.openedFromNotification = static_cast<int>(id);
    return error;
}

const std::vector<Flag>& Flags()
{
    // Built on the first call and constant afterwards, so the row pointers FindFlag hands out stay
    // valid. The row order is the order of the help text.
    static const std::vector<Flag> flags = {
        {"--headless", nullptr,
         "no window; nothing drawn but saved frames, dummy audio unless SDL_AUDIODRIVER is set; every frame "
         "advances 1/60 s and the wall clock with it, as fast as the machine runs",
         Switch(&Options::headless)},
        {"--data-dir", "DIR", "where prefs.sqlite, the log and notifications live (created if missing)",
         Text(&Options::dataDir)},
        {"--assets", "DIR", "the assets folder", Text(&Options::assetsDir)},
        {"--scene", "NAME", "start in this scene instead of the splash", Text(&Options::scene)},
        {"--frames", "N", "stop after N frames", ApplyFrames},
        {"--seconds", "S", "stop after S seconds of unscaled time (a paused run still ends)", ApplySeconds},
        {"--now", "\"YYYY-MM-DD HH:MM:SS\"", "the wall clock starts at this local time and runs on", ApplyNow},
        {"--seed", "N", "seed of the random source", ApplySeed},
        {"--script", "FILE",
         "timed input, one command a line: <seconds> press|release gas|turbo|left|right, tap <object>, swipe <object> <dx> <dy>, "
         "key back, clock +3h|+90m|+30s, screenshot FILE, quit",
         Text(&Options::scriptPath)},
        {"--autopilot", nullptr,
         "a driver holds gas, keeps the car upright, uses turbo on climbs and closes any window that pauses the run",
         Switch(&Options::autopilot)},
        {"--runs", "N", "with --autopilot: quit once N runs have ended and their results are counted", ApplyRuns},
        {"--report", "FILE", "JSON at exit: runs, balances, frames and frame-time statistics", Text(&Options::reportPath)},
        {"--screenshot", "FILE", "PNG of the last frame", Text(&Options::screenshotPath)},
        {"--screen", "WxH", "the headless screen and saved frames in pixels (1920x1080)", ApplyScreen},
        {"--opened-from-notification", "ID", "start as if opened from that notification", ApplyNotification},
        {"--export-save", "FILE", "copy the saved progress (of --data-dir) to FILE and exit", Text(&Options::exportSavePath)},
        {"--import-save", "FILE",
         "replace the saved progress with FILE's after checking it (the current one becomes the newest backup) and exit",
         Text(&Options::importSavePath)},
        {"--kill-after-writes", "N",
         "for crash tests: the process kills itself (SIGKILL) right after its Nth write to the saved store",
         ApplyKillAfterWrites},
        {"--version", nullptr, "print the version and exit", Switch(&Options::showVersion)},
        {"--help", nullptr, "print this help and exit", Switch(&Options::showHelp)},
    };
    return flags;
}

const Flag* FindFlag(std::string_view name)
{
    for (const Flag& flag : Flags()) {
        // Names must match in full; abbreviations such as "--head" are unknown.
        if (name == flag.name) return &flag;
    }
    return nullptr;
}

} // namespace

OptionParser::Result OptionParser::Parse(const std::vector<std::string>& args)
{
    Result result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        // Only arguments starting with "--" are split, and at the first "=", so
        // "--report=a=b.json" names the file "a=b.json". The views point into args, which outlives
        // the loop.
        if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        const Flag* flag = FindFlag(arg);
        if (!flag) {
            result.error = (arg.starts_with("-") ? "unknown option " : "unexpected argument ") + std::string(arg) +
                           " (see --help)";
            return result;
        }
        std::string_view value;
        if (flag->value && inlineValue) {
            value = *inlineValue;
        } else if (flag->value) {
            if (i + 1 >= args.size()) {
                result.error = std::string(flag->name) + " needs a value: " + flag->value;
                return result;
            }
            // The next argument is taken whatever it looks like, so "-5" works as a notification
            // id. Advancing i keeps it from being read as a flag itself.
            value = args[++i];
        } else if (inlineValue) {
            // The optional tells "--headless=" from "--headless": an empty inline value still
            // counts as one.
            result.error = std::string(flag->name) + " takes no value";
            return result;
        }
        if (std::string error = flag->apply(result.options, value); !error.empty()) {
            result.error = std::string(flag->name) + ": " + error;
            return result;
        }
    }
    // Checked after the loop so that the order of the two flags doesn't matter.
    if (!result.options.exportSavePath.empty() && !result.options.importSavePath.empty()) {
        result.error = "--export-save and --import-save go one at a time";
    }
    return result;
}

std::string OptionParser::HelpText()
{
    std::string text = "usage: deadhills [options]\nWithout options the game opens in a window.\n\n";
    for (const Flag& flag : Flags()) {
        std::string left = std::string("  ") + flag.name + (flag.value ? std::string(" ") + flag.value : "");
        // Descriptions start at column 32. "--opened-from-notification ID" takes 31 characters
        // with its indent and gets one space; a left part of 32 or more would push its description
        // onto the next line, at the same column.
        if (left.size() < 32) left.resize(32, ' ');
        else left += "\n" + std::string(32, ' ');
        text += left + flag.help + "\n";
    }
    return text;
}

} // namespace dh
