#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "support/UnwritableFolders.h"

namespace dh::test {

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program (argv[0], looked up on PATH) and collects its output and exit code.
// inChild runs in the child before the program starts (a limit, another user); when it
// answers false the program does not start and the exit code is kCannotSimulate.
inline RunResult RunProgram(const std::vector<std::string>& command, const std::function<bool()>& inChild = {})
{
    TempDir capture;
    const std::string outPath = capture.File("out"), errPath = capture.File("err");
    const pid_t child = fork();
    if (child == 0) {
        dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        if (inChild && !inChild()) _exit(kCannotSimulate);
        std::vector<char*> argv;
        for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    RunResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadWholeFile(outPath);
    result.err = ReadWholeFile(errPath);
    return result;
}

// Runs the deadhills binary with these arguments.
inline RunResult RunDeadhills(const std::vector<std::string>& args, const std::function<bool()>& inChild = {})
{
    std::vector<std::string> command{DEADHILLS_BINARY};
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command, inChild);
}

} // namespace dh::test
