#pragma once
#include <string>
#include <vector>

#include "platform/cli/Options.h"

namespace dh {

// Reads the deadhills command line into Options. Values follow their flag as the next
// argument or after "=" (--frames 10, --frames=10).
class OptionParser {
public:
    struct Result {
        Options options;
        std::string error; // one line for stderr; empty when the line was good
        bool Ok() const { return error.empty(); }
    };

    // The arguments after the program name.
    static Result Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};

} // namespace dh
