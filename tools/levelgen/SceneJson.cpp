/*
 * Assembles scene objects as JSON and prints them as indented text. Objects start from Object,
 * gain components and children through the two Add methods, and Dump walks the finished tree
 * through Write. Keys come out in the order they were inserted, so the order of building is the
 * order in the file.
 */
#include "SceneJson.h"

#include <cmath>

namespace dh::levelgen {

namespace {

// True for an array holding plain values or arrays of plain values, one level deep, and for an
// empty one: [[0,1],[1,2]] stays on one line, while an object inside forces the long form.
bool IsFlat(const Json& value)
{
    if (!value.is_array()) return false;
    for (const auto& item : value) {
        if (item.is_array()) {
            for (const auto& inner : item) {
                if (!inner.is_primitive()) return false;
            }
        } else if (!item.is_primitive()) {
            return false;
        }
    }
    return true;
}

void Write(const Json& value, int depth, std::string& out)
{
    const std::string pad(static_cast<size_t>(depth) * 2, ' ');
    const std::string innerPad(static_cast<size_t>(depth + 1) * 2, ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        size_t i = 0;
        for (const auto& [key, item] : value.items()) {
            out += innerPad + Json(key).dump() + ": ";
            Write(item, depth + 1, out);
            out += ++i < value.size() ? ",\n" : "\n";
        }
        out += pad + "}";
    } else if (value.is_array() && !value.empty() && !IsFlat(value)) {
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            out += innerPad;
            Write(value[i], depth + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += pad + "]";
    } else {
        out += value.dump();
    }
}

} // namespace

double SceneJson::Cm(double value)
{
    const double rounded = std::round(value * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;   // no "-0.0" in the files
}

Json SceneJson::Object(const std::string& name, double x, double y, int layer)
{
    Json object = {{"name", name}};
    if (layer != 0) object["layer"] = layer;
    object["position"] = Json::array({Cm(x), Cm(y), 0});
    return object;
}

// The returned reference points into the component list, so adding another component to the same
// object may invalidate it; fill one in before adding the next.
Json& SceneJson::AddComponent(Json& object, const std::string& type)
{
    Json& components = object["components"];
    if (components.is_null()) components = Json::array();
    components.push_back({{"type", type}});
    return components.back();
}

Json& SceneJson::AddChild(Json& parent, Json child)
{
    Json& children = parent["children"];
    if (children.is_null()) children = Json::array();
    children.push_back(std::move(child));
    return children.back();
}

std::string SceneJson::Dump(const Json& document)
{
    std::string out;
    Write(document, 0, out);
    out += "\n";
    return out;
}

} // namespace dh::levelgen
