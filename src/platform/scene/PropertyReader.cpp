/*
 * Turns one component's JSON properties into typed C++ values and reports what does not fit. Each
 * Read looks its property up through Find, checks the JSON shape and writes the caller's variable
 * only when the check passes, so a missing or malformed property leaves the default in place.
 * References take two steps: Ref and RefListWith queue a path with a callback, and ResolvePending
 * later looks the paths up and runs the callbacks. Find also notes each name it finds, which
 * ReportUnread compares with the JSON, so ReportUnread has to come after the reads.
 */
#include "platform/scene/PropertyReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace dh {

using nlohmann::json;

namespace {

// Needs an array of exactly count numbers. A bad item can leave out partly filled, so callers pass
// a scratch array and copy from it only on true.
bool ReadFloats(const json& j, float* out, size_t count)
{
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// Accepts '#' followed by six or eight hex digits in either case; out stays untouched on failure.
bool ParseHexColor(const std::string& text, Color& out)
{
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (digit < 0) return false;
        // Eight digits are 32 bits, so with the length checked above the value just fits a 32-bit
        // unsigned.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    if (text.size() == 7) {
        out = Color::FromHex(value);
    } else {
        // The last two digits are alpha: "#FF800080" gives 0xFF8000 for the colour and 0x80 / 255,
        // about 0.5, for alpha.
        out = Color::FromHex(value >> 8, (value & 0xFF) / 255.0f);
    }
    return true;
}

} // namespace

PropertyReader::PropertyReader(const json& props, GameObject& target, std::string sourceFile)
    : properties(props), object(target), file(std::move(sourceFile))
{
}

PropertyReader::~PropertyReader() = default;

// Unlike Find, this does not mark the name as read, so a property that is only tested with Has
// still shows up in ReportUnread.
bool PropertyReader::Has(std::string_view name) const
{
    return properties.is_object() && properties.contains(name);
}

const json* PropertyReader::Find(std::string_view name)
{
    if (!properties.is_object()) return nullptr;
    auto it = properties.find(name);
    if (it == properties.end()) return nullptr;
    // Noted before the caller checks the type, so a property of the wrong type gets its type error
    // but is not also reported as unknown.
    readNames.emplace_back(name);
    return &*it;
}

// Counts the problem as well as logging it, with the file and the object's path in front so the
// faulty entry can be found.
void PropertyReader::Error(std::string_view message) const
{
    ++errors;
    Log::Error(file + ": " + object.Path() + ": " + std::string(message));
}

// CHECK is an expression over the local j, evaluated only once the property is known to exist.
// When it fails, value keeps what it had.
#define DH_READ_SCALAR(TYPE, CHECK, LABEL)                                            \
    void PropertyReader::Read(std::string_view name, TYPE& value)                     \
    {                                                                                 \
        const json* j = Find(name);                                                   \
        if (!j) return;                                                               \
        if (!(CHECK)) {                                                               \
            Error("property '" + std::string(name) + "' should be " LABEL);           \
            return;                                                                   \
        }                                                                             \
        value = j->get<TYPE>();                                                       \
    }

// A number written as 3.0 is stored as floating point and is refused here, while the float version
// below takes both 3 and 3.0.
DH_READ_SCALAR(int, j->is_number_integer(), "a whole number")
DH_READ_SCALAR(float, j->is_number(), "a number")
DH_READ_SCALAR(std::string, j->is_string(), "a text")
#undef DH_READ_SCALAR

// true or false, or a whole number (anything but 0 is true).
void PropertyReader::Read(std::string_view name, bool& value)
{
    const json* j = Find(name);
    if (!j) return;
    if (j->is_boolean()) {
        value = j->get<bool>();
    } else if (j->is_number_integer()) {
        value = j->get<int64_t>() != 0;
    } else {
        Error("property '" + std::string(name) + "' should be a bool");
    }
}

void PropertyReader::Read(std::string_view name, Vector2& value)
{
    const json* j = Find(name);
    if (!j) return;
    float v[2];
    // Both {"x": 1, "y": 2} and [1, 2] are accepted; an object lacking a numeric x or y falls
    // through to the error, since ReadFloats refuses anything but an array.
    if (j->is_object() && j->contains("x") && j->contains("y") && (*j)["x"].is_number() && (*j)["y"].is_number()) {
        value = {(*j)["x"].get<float>(), (*j)["y"].get<float>()};
    } else if (ReadFloats(*j, v, 2)) {
        value = {v[0], v[1]};
    } else {
        Error("property '" + std::string(name) + "' should be [x, y]");
    }
}

void PropertyReader::Read(std::string_view name, Vector3& value)
{
    const json* j = Find(name);
    if (!j) return;
    float v[3];
    if (ReadFloats(*j, v, 3)) {
        value = {v[0], v[1], v[2]};
    } else if (ReadFloats(*j, v, 2)) {
        // Two numbers are enough for a flat position: [4, 5] becomes (4, 5, 0).
        value = {v[0], v[1], 0.0f};
    } else {
        Error("property '" + std::string(name) + "' should be [x, y, z]");
    }
}

void PropertyReader::Read(std::string_view name, Color& value)
{
    const json* j = Find(name);
    if (!j) return;
    float v[4];
    // A text that is not a valid hex colour fails the array checks below too, and so ends in the
    // error.
    if (j->is_string() && ParseHexColor(j->get<std::string>(), value)) return;
    if (ReadFloats(*j, v, 4)) {
        value = {v[0], v[1], v[2], v[3]};
    } else if (ReadFloats(*j, v, 3)) {
        // Three numbers mean an opaque colour.
        value = {v[0], v[1], v[2], 1.0f};
    } else {
        Error("property '" + std::string(name) + "' should be a colour \"#RRGGBB\" or [r, g, b, a]");
    }
}

void PropertyReader::Read(std::string_view name, Rect& value)
{
    const json* j = Find(name);
    if (!j) return;
    float v[4];
    if (ReadFloats(*j, v, 4)) {
        value = {v[0], v[1], v[2], v[3]};
    } else {
        Error("property '" + std::string(name) + "' should be [x, y, width, height]");
    }
}

namespace {

// All or nothing: items gather in a local list that replaces out only when each one passes check,
// so one bad item keeps the old list whole. An empty array is valid and empties out.
template <class T, class Check>
bool ReadList(const json& j, std::vector<T>& out, Check check)
{
    if (!j.is_array()) return false;
    std::vector<T> values;
    values.reserve(j.size());
    for (const auto& item : j) {
        if (!check(item)) return false;
        values.push_back(item.get<T>());
    }
    out = std::move(values);
    return true;
}

} // namespace

void PropertyReader::Read(std::string_view name, std::vector<int>& value)
{
    const json* j = Find(name);
    if (j && !ReadList(*j, value, [](const json& i) { return i.is_number_integer(); }))
        Error("property '" + std::string(name) + "' should be a list of whole numbers");
}

void PropertyReader::Read(std::string_view name, std::vector<float>& value)
{
    const json* j = Find(name);
    if (j && !ReadList(*j, value, [](const json& i) { return i.is_number(); }))
        Error("property '" + std::string(name) + "' should be a list of numbers");
}

// Stricter than the single bool: whole numbers are not accepted as items.
void PropertyReader::Read(std::string_view name, std::vector<bool>& value)
{
    const json* j = Find(name);
    if (j && !ReadList(*j, value, [](const json& i) { return i.is_boolean(); }))
        Error("property '" + std::string(name) + "' should be a list of bools");
}

void PropertyReader::Read(std::string_view name, std::vector<std::string>& value)
{
    const json* j = Find(name);
    if (j && !ReadList(*j, value, [](const json& i) { return i.is_string(); }))
        Error("property '" + std::string(name) + "' should be a list of texts");
}

void PropertyReader::Read(std::string_view name, std::vector<Vector2>& value)
{
    const json* j = Find(name);
    if (!j) return;
    std::vector<Vector2> points;
    if (j->is_array()) {
        for (const auto& item : *j) {
            float v[2];
            if (!ReadFloats(item, v, 2)) {
                points.clear();
                break;
            }
            points.push_back({v[0], v[1]});
        }
        // Tells success from failure without a flag. A bad item clears points while the array
        // holds at least that item, so the sizes differ; an empty array matches at 0 and gives an
        // empty list.
        if (points.size() == j->size()) {
            value = std::move(points);
            return;
        }
    }
    Error("property '" + std::string(name) + "' should be a list of [x, y] points");
}

// Hands out the JSON itself for shapes no Read covers; the name counts as read, and checking the
// type is left to the caller.
const json* PropertyReader::Raw(std::string_view name) { return Find(name); }

// The entry keeps a plain pointer to the object, and the callbacks made by Ref hold a reference to
// the caller's field, so both must stay where they are until ResolvePending has run.
void PropertyReader::Queue(std::string_view property, std::string path, std::function<void(GameObject*)> assign)
{
    if (!pendingQueue) {
        Error("reference '" + std::string(property) + "' cannot be resolved here");
        return;
    }
    pendingQueue->push_back({&object, std::move(path), file, std::string(property), std::move(assign)});
}

void PropertyReader::RefWith(std::string_view name, std::function<void(GameObject*)> assign, const char*)
{
    const json* j = Find(name);
    // An explicit null is a valid way to say "no reference": nothing is queued and the target
    // keeps its value.
    if (!j || j->is_null()) return;
    if (!j->is_string()) {
        Error("reference '" + std::string(name) + "' should be a path text");
        return;
    }
    Queue(name, j->get<std::string>(), std::move(assign));
}

void PropertyReader::Ref(std::string_view name, GameObject*& target)
{
    RefWith(name, [&target](GameObject* o) { target = o; }, "object");
}

void PropertyReader::Ref(std::string_view name, Transform*& target)
{
    // The transform's address is taken when the path is resolved, not when it is read, so a
    // transform replaced in between does not leave a stale pointer.
    RefWith(name, [&target](GameObject* o) { target = o ? &o->transform() : nullptr; }, "transform");
}

void PropertyReader::Ref(std::string_view name, RectTransform*& target)
{
    // An object that exists but has no RectTransform gives nullptr here without an error, because
    // ResolvePending only reports paths that lead to no object.
    RefWith(name, [&target](GameObject* o) { target = o ? o->rectTransform() : nullptr; }, "rect");
}

void PropertyReader::RefListWith(std::string_view name, std::function<void(size_t)> size,
                                 std::function<void(size_t, GameObject*)> assign)
{
    const json* j = Find(name);
    if (!j) return;
    if (!j->is_array()) {
        Error("reference list '" + std::string(name) + "' should be a list of paths");
        return;
    }
    // Called before anything is queued so the owner can make room for each index. ["A", null, "B"]
    // gives size(3), then assignments to 0 and 2; skipped entries keep their slot, so later ones
    // do not shift.
    size(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
        const json& item = (*j)[i];
        if (item.is_null()) continue;
        if (!item.is_string()) {
            Error("reference list '" + std::string(name) + "' holds something that is not a path");
            continue;
        }
        // The callback is copied into each entry, since these run later and outlive this call.
        Queue(name, item.get<std::string>(), [assign, i](GameObject* o) { assign(i, o); });
    }
}

// Runs the queued callbacks in the order they were queued and returns how many paths found
// nothing. Neither resolve nor a callback may add to pending, as that would invalidate the loop
// over it.
int PropertyReader::ResolvePending(std::vector<PendingRef>& pending, const Resolver& resolve)
{
    int problems = 0;
    for (auto& ref : pending) {
        GameObject* found = resolve(*ref.from, ref.path);
        if (!found) {
            ++problems;
            Log::Error(ref.file + ": " + ref.from->Path() + ": reference '" + ref.property + "' to '" + ref.path +
                       "' leads nowhere");
        }
        // Also runs for a path that was not found, so the target becomes nullptr instead of
        // keeping an earlier value.
        ref.assign(found);
    }
    pending.clear();
    return problems;
}

// Catches misspelt names: a property present in the JSON that no Read, Ref or Raw asked for is
// logged, and adds to the error count through Error.
int PropertyReader::ReportUnread(std::string_view componentType) const
{
    if (!properties.is_object()) return 0;
    int unread = 0;
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (std::find(readNames.begin(), readNames.end(), it.key()) != readNames.end()) continue;
        ++unread;
        Error("unknown property '" + it.key() + "' of " + std::string(componentType));
    }
    return unread;
}

} // namespace dh
