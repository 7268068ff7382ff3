#pragma once
#include <filesystem>
#include <string>

namespace dh::test {

// A test's own folder under the build's e2e-output, kept after the run for people to look
// at (screenshots of each step). Emptied when the test starts.
inline std::string OutputFolder(const std::string& test)
{
    const std::filesystem::path folder = std::filesystem::path(DEADHILLS_E2E_OUTPUT) / test;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder.string();
}

} // namespace dh::test
