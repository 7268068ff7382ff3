/*
 * Evaluates a colour ramp and reads one from JSON. Evaluate relies on keys sorted by time, which
 * Read ensures before it stores them. Read builds the keys aside, so a missing or malformed
 * property leaves the gradient as it was.
 */
#include "platform/render/Gradient.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/math/Mathf.h"
#include "platform/render/HexColor.h"
#include "platform/scene/PropertyReader.h"

namespace dh {

Color Gradient::Evaluate(float t) const
{
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4, a quarter of the way to the
            // second colour.
            return Color::Lerp(a.color, b.color, span > 0.0f ? (t - a.time) / span : 1.0f);
        }
    }
    return keys.back().color;
}

void Gradient::Read(PropertyReader& reader, const char* name)
{
    const nlohmann::json* raw = reader.Raw(name);
    if (!raw) return;
    Color single;
    if (raw->is_string() && ParseHexColor(raw->get<std::string>(), single)) {
        *this = Solid(single);
        return;
    }
    std::vector<Key> read;
    bool ok = raw->is_array() && !raw->empty();
    for (const auto& entry : ok ? *raw : nlohmann::json::array()) {
        Key key;
        ok = ok && entry.is_array() && entry.size() == 2 && entry[0].is_number() && entry[1].is_string() &&
             ParseHexColor(entry[1].get<std::string>(), key.color);
        if (!ok) break;
        key.time = Mathf::Clamp01(entry[0].get<float>());
        read.push_back(key);
    }
    if (!ok) {
        reader.Error(std::string(name) + " must be a colour \"#RRGGBB(AA)\" or [[time, colour], ...]");
        return;
    }
    // The stable sort keeps keys of equal time in their written order, so two keys at 0.5 make a
    // hard step: the first colour holds at 0.5 and the second starts just after.
    std::stable_sort(read.begin(), read.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    keys = std::move(read);
}

} // namespace dh
