/*
 * Parses the command line, answers help and version requests on stdout, and otherwise installs the
 * game services before AppRunner runs with the parsed options and supplies the exit code. A parse
 * error goes to stderr and exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameServices.h"
#include "platform/app/AppRunner.h"
#include "platform/app/Application.h"
#include "platform/cli/OptionParser.h"

int main(int argc, char** argv)
{
    using namespace dh;
    const OptionParser::Result parsed = OptionParser::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok()) {
        std::fprintf(stderr, "deadhills: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(OptionParser::HelpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.showVersion) {
        std::printf("%s %s\n", Application::ProductName().data(), Application::Version().data());
        return 0;
    }
    InstallGameServices();
    return AppRunner(parsed.options).Run();
}
