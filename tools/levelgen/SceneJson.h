#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace dh::levelgen {

using Json = nlohmann::ordered_json;

// Builders for the scene file format and a printer that keeps number lists on one line,
// so the committed files stay short and diff well.
class SceneJson {
public:
    // Rounded to the centimetre: keeps the files short and the output identical run to run.
    static double Cm(double value);
    static Json Point(double x, double y) { return Json::array({Cm(x), Cm(y)}); }
    static Json Object(const std::string& name, double x, double y, int layer = 0);
    static Json& AddComponent(Json& object, const std::string& type);
    static Json& AddChild(Json& parent, Json child);
    static std::string Dump(const Json& document);
};

} // namespace dh::levelgen
