#pragma once
#include <string>
#include <vector>

namespace dh {

// One line of a --script file: at `time` seconds of unscaled time, run `name` with `args`.
struct ScriptCommand {
    double time = 0.0;
    std::string name;
    std::vector<std::string> args;
    int line = 0;
};

} // namespace dh
