#pragma once
#include <initializer_list>
#include <string_view>

#include "platform/math/Vector2.h"

namespace dh {

class PropertyReader;

// Range-checked reads for level objects: a value outside its range is reported with the
// file and object path and the field keeps its default, so the section still loads.
class AuthoredValues {
public:
    static void ReadPositive(PropertyReader& reader, std::string_view name, float& value);
    static void ReadNonNegative(PropertyReader& reader, std::string_view name, float& value);
    static void ReadNonNegative(PropertyReader& reader, std::string_view name, int& value);
    static void ReadAtLeast(PropertyReader& reader, std::string_view name, int minimum, int& value);
    // Both components above zero (trigger and area sizes).
    static void ReadSize(PropertyReader& reader, std::string_view name, Vector2& value);
    // An enumeration written as its name ("Fire") or its number (3); names[i] has value i.
    static void ReadNamed(PropertyReader& reader, std::string_view name,
                          std::initializer_list<std::string_view> names, int& value);
};

} // namespace dh
