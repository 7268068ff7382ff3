#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace dh {

// Parts of the --report JSON that subsystems own ("runs", "balances", ...): each writer
// fills the value stored under its name when the report is written at exit.
class ReportSections {
public:
    using Writer = std::function<void(nlohmann::json& section)>;

    // A later registration under the same name replaces the earlier one.
    static void Register(std::string name, Writer writer);
    static void Unregister(std::string_view name);
    static void WriteAll(nlohmann::json& report);
};

} // namespace dh
