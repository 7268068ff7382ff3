/*
 * Keeps a process-wide map from section name to writer, and WriteAll runs each writer on the
 * report entry of that name.
 */
#include "platform/cli/ReportSections.h"

#include <map>
#include <nlohmann/json.hpp>

namespace dh {

namespace {
std::map<std::string, ReportSections::Writer, std::less<>>& Writers()
{
    static std::map<std::string, ReportSections::Writer, std::less<>> writers;
    return writers;
}
} // namespace

void ReportSections::Register(std::string name, Writer writer) { Writers()[std::move(name)] = std::move(writer); }

void ReportSections::Unregister(std::string_view name)
{
    if (auto it = Writers().find(name); it != Writers().end()) Writers().erase(it);
}

void ReportSections::WriteAll(nlohmann::json& report)
{
    // Indexing creates a missing entry, and the map's order makes the writers run sorted by name.
    for (const auto& [name, writer] : Writers()) writer(report[name]);
}

} // namespace dh
