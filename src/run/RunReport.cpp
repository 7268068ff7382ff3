/*
 * Keeps a static list of runs in the order they began and writes it into the report as JSON.
 * BeginRun appends an entry, and the other calls work on the last one, so it has to come first. An
 * empty end marks a run as still going; once EndRun fills it in, the distance and kill updates
 * leave the entry alone.
 */
#include "run/RunReport.h"

#include <nlohmann/json.hpp>

#include "platform/cli/ReportSections.h"

namespace dh {

std::vector<RunReport::Run> RunReport::runs;

void RunReport::BeginRun(const std::string& scene) { runs.push_back({scene, "", 0.0f, 0, 0, 0}); }

void RunReport::EndRun(const std::string& end, const ResultScreenData& data)
{
    // back() on an empty list is undefined, so an end without a begun run is ignored.
    if (runs.empty()) return;
    Run& run = runs.back();
    run.end = end;
    run.distance = data.distance;
    run.zombiesHit = data.zombiesHit;
    run.chestsHit = static_cast<int>(data.chestsHit);
    run.totalCoins = data.totalCoins;
}

void RunReport::UpdateDistance(float distance)
{
    if (!runs.empty() && runs.back().end.empty()) runs.back().distance = distance;
}

void RunReport::UpdateKills(int zombieCoins, const std::vector<int32_t>& zombiesByKind)
{
    // Frozen at the end, like the rest of the run's figures.
    if (runs.empty() || !runs.back().end.empty()) return;
    runs.back().zombieCoins = zombieCoins;
    runs.back().zombiesByKind.assign(zombiesByKind.begin(), zombiesByKind.end());
}

void RunReport::RegisterReportSections()
{
    // The callback reads the list when it is called, so runs begun after registration are
    // included. With no runs the section is an empty array.
    ReportSections::Register("runs", [](nlohmann::json& section) {
        section = nlohmann::json::array();
        for (const Run& run : runs) {
            section.push_back({{"scene", run.scene},
                               {"end", run.end.empty() ? nlohmann::json() : nlohmann::json(run.end)},
                               {"distance", run.distance},
                               {"zombiesHit", run.zombiesHit},
                               {"chestsHit", run.chestsHit},
                               {"totalCoins", run.totalCoins},
                               {"zombieCoins", run.zombieCoins},
                               {"zombiesByKind", run.zombiesByKind}});
        }
    });
}

} // namespace dh
