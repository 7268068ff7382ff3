#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace dh::test {

// A fresh folder under the system's temp dir, removed with everything in it at the end.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "deadhills-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (std::filesystem::path(path) / name).string(); }

    // Writes a file in the folder (a script, a store fixture) and gives its path.
    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string file = File(name);
        std::ofstream(file) << text;
        return file;
    }

    std::string path;
};

} // namespace dh::test
