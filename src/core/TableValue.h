#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace dh {

// A table entry by index; a miss logs and gives 0 rather than reading past the array.
template <class T> T TableValue(const std::vector<T>& values, int index, std::string_view field)
{
    if (index >= 0 && static_cast<size_t>(index) < values.size()) return values[static_cast<size_t>(index)];
    Log::Warning(std::string(field) + "[" + std::to_string(index) + "] is out of range (" +
                 std::to_string(values.size()) + " entries), returning 0");
    return T{};
}

} // namespace dh
