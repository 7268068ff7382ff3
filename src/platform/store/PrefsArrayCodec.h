#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

// Arrays in the store are JSON text: [0,3,1], [0.5,2], [true,false]. Floats are written
// with the fewest digits that read back to the same float.
class PrefsArrayCodec {
public:
    static std::string Encode(const std::vector<int>& values);
    static std::string Encode(const std::vector<float>& values);
    static std::string Encode(const std::vector<bool>& values);

    // Nothing when the text is not a flat array of that element type.
    static std::optional<std::vector<int>> DecodeInts(std::string_view text);
    static std::optional<std::vector<float>> DecodeFloats(std::string_view text);
    static std::optional<std::vector<bool>> DecodeBools(std::string_view text);
};

} // namespace dh
