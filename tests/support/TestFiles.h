#pragma once
#include <fstream>
#include <sstream>
#include <cstring>
#include <string>
#include <vector>

namespace dh::test {

// The whole file, or nothing when it cannot be read.
inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of raw native floats, as the disk audio driver records.
inline std::vector<float> ReadFloatFile(const std::string& path)
{
    const std::string bytes = ReadWholeFile(path);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

} // namespace dh::test
