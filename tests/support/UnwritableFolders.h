#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace dh::test {

// Exit code of a forked child that could not set up what it was to simulate.
constexpr int kCannotSimulate = 77;

// In a forked child: makes folder permissions bind. Root ignores them, so a root child
// becomes "nobody" first. False when writing into folder still works (the test skips).
inline bool LoseWriteAccessTo(const std::string& folder)
{
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return false;
    const std::string probe = folder + "/probe";
    const int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0) return true;
    close(fd);
    unlink(probe.c_str());
    return false;
}

// In a forked child: no file may grow past bytes, as on a full disk. A write past the
// limit fails (EFBIG) instead of raising SIGXFSZ, which the game ignores as well.
inline bool LimitFileSizes(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
    limit.rlim_cur = bytes;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A folder others may enter and read but nobody but root may write, until this goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : path(std::move(folder)) { chmod(path.c_str(), 0555); }
    ~ReadOnlyFolder() { chmod(path.c_str(), 0755); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::string path;
};

} // namespace dh::test
