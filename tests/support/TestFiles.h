#pragma once
#include <fstream>
#include <sstream>
#include <string>

namespace dh::test {

// The whole file, or nothing when it cannot be read.
inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace dh::test
