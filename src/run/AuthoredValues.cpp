/*
 * Funnels the range-checked reads through one template: each method supplies a test and the words
 * for its rule, and a value that fails is reported instead of stored. ReadNamed stands apart,
 * working on the raw JSON because its value may be text or a number.
 */
#include "run/AuthoredValues.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene/PropertyReader.h"

namespace dh {

namespace {

// Reads into a copy that starts as the field's current value, so a failed test leaves the field
// untouched. If the reader doesn't change the copy, the default itself is tested.
template <class T, class Valid>
void ReadChecked(PropertyReader& reader, std::string_view name, T& value, Valid valid, const char* rule)
{
    T read = value;
    reader.Read(name, read);
    if (valid(read)) {
        value = read;
    } else {
        reader.Error("property '" + std::string(name) + "' should be " + rule);
    }
}

} // namespace

void AuthoredValues::ReadPositive(PropertyReader& reader, std::string_view name, float& value)
{
    ReadChecked(reader, name, value, [](float v) { return v > 0.0f; }, "above 0");
}

void AuthoredValues::ReadNonNegative(PropertyReader& reader, std::string_view name, float& value)
{
    ReadChecked(reader, name, value, [](float v) { return v >= 0.0f; }, "0 or more");
}

void AuthoredValues::ReadNonNegative(PropertyReader& reader, std::string_view name, int& value)
{
    ReadChecked(reader, name, value, [](int v) { return v >= 0; }, "0 or more");
}

void AuthoredValues::ReadAtLeast(PropertyReader& reader, std::string_view name, int minimum, int& value)
{
    // A minimum of 2 makes the message end in "should be 2 or more".
    const std::string rule = std::to_string(minimum) + " or more";
    ReadChecked(reader, name, value, [minimum](int v) { return v >= minimum; }, rule.c_str());
}

void AuthoredValues::ReadSize(PropertyReader& reader, std::string_view name, Vector2& value)
{
    // The size is taken or refused as a whole: [3, 0] fails, and the width keeps its default too.
    ReadChecked(reader, name, value, [](Vector2 v) { return v.x > 0.0f && v.y > 0.0f; },
                "a size [width, height] above 0");
}

void AuthoredValues::ReadNamed(PropertyReader& reader, std::string_view name,
                               std::initializer_list<std::string_view> names, int& value)
{
    const nlohmann::json* raw = reader.Raw(name);
    // With no raw value there is nothing to check: value stays as it is and no error is reported.
    if (!raw) return;
    // A number written as 1.0 is parsed as floating point, so it matches neither branch and ends
    // in the error below.
    if (raw->is_number_integer()) {
        const int number = raw->get<int>();
        // With three names, 0 to 2 are accepted; 3 or -1 falls through to the error.
        if (number >= 0 && number < static_cast<int>(names.size())) {
            value = number;
            return;
        }
    } else if (raw->is_string()) {
        const std::string text = raw->get<std::string>();
        int index = 0;
        for (std::string_view candidate : names) {
            // The match is exact, case included: "fire" does not select "Fire".
            if (candidate == text) {
                value = index;
                return;
            }
            ++index;
        }
    }
    // Reached by an out-of-range number, an unknown name or another JSON type; value has not been
    // touched, and the message lists the accepted names.
    std::string allowed;
    for (std::string_view candidate : names) {
        allowed += allowed.empty() ? "" : ", ";
        allowed += candidate;
    }
    reader.Error("property '" + std::string(name) + "' should be one of " + allowed);
}

} // namespace dh
