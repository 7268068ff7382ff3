#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace dh {

// Whole-text number reads for command lines and scripts: "12abc" is not 12.
class NumberText {
public:
    static std::optional<int64_t> ToInteger(std::string_view text);
    // Finite numbers only.
    static std::optional<double> ToDouble(std::string_view text);
};

} // namespace dh
