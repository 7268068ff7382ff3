#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ResultScreenData.h"

namespace dh {

// Every run of this session as the --report file lists it, with the balances at exit.
class RunReport {
public:
    struct Run {
        std::string scene;
        std::string end;  // "finished", "lost", or empty while still going
        float distance = 0.0f;
        int zombiesHit = 0;
        int chestsHit = 0;
        int totalCoins = 0;
        int zombieCoins = 0;                 // earned by kills, before the car's coin multiplier
        std::vector<int> zombiesByKind;      // Small, Big, Large, Boss
    };

    static void BeginRun(const std::string& scene);
    static void EndRun(const std::string& end, const ResultScreenData& data);
    // The distance of the run still going, kept current by the car.
    static void UpdateDistance(float distance);
    // The kills of the current run so far.
    static void UpdateKills(int zombieCoins, const std::vector<int32_t>& zombiesByKind);
    static const std::vector<Run>& Runs() { return runs; }
    static void Clear() { runs.clear(); }
    // Adds the "runs" section to the report.
    static void RegisterReportSections();

private:
    static std::vector<Run> runs;
};

} // namespace dh
