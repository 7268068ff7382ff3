// main() of every bench program: Google Benchmark's console report, then the figure rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

#include <unistd.h>

#include "Figures.h"

namespace dh::bench {
namespace {

struct Row {
    std::vector<double> values;
    std::string unit;
    std::string goal;
};

struct Results {
    std::map<std::string, std::vector<double>> microsByBenchmark;
    std::map<std::string, Row> rows;  // sorted by name, so the table reads the same each time
    std::vector<std::function<void()>> afterRun;
};

// A function-local static is built on first use, so AfterRun objects in other source files can
// register before main, whatever order their static initialisers run in.
Results& results()
{
    static Results all;
    return all;
}

// Takes a copy because it sorts. An even count averages the middle two: {10, 1, 3, 2} gives (2 +
// 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

double ToMicros(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return value / 1e3;
    case benchmark::kMicrosecond: return value;
    case benchmark::kMillisecond: return value * 1e3;
    case benchmark::kSecond: return value * 1e6;
    }
    return value;
}

// The console report as usual, keeping each repetition's time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregate rows (mean, median, stddev) would be counted as extra repetitions, and a
            // skipped benchmark has no usable time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            // The key is the full run name with its arguments, such as
            // "BM_SoftwareBackendSectionFrame/iterations:30", so MedianMicros must be asked for
            // exactly that.
            results().microsByBenchmark[run.run_name.str()].push_back(ToMicros(run.GetAdjustedRealTime(), run.time_unit));
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintFigures()
{
    for (const auto& [name, row] : results().rows) {
        // Four significant digits: 1234.56 prints as 1235.
        std::printf("FIGURE\t%s\t%.4g\t%s\t%s\n", name.c_str(), Median(row.values), row.unit.c_str(),
                    row.goal.empty() ? "-" : row.goal.c_str());
    }
    std::fflush(stdout);
}

} // namespace

void Figure(const std::string& name, double value, const std::string& unit, const std::string& goal)
{
    // MedianMicros gives NaN for a benchmark that did not run. Returning before rows[name] creates
    // an entry keeps that row out of the table, and keeps NaN out of Median's sort, which it would
    // upset.
    if (std::isnan(value)) return;
    Row& row = results().rows[name];
    row.values.push_back(value);
    row.unit = unit;
    row.goal = goal;
}

double MedianMicros(const std::string& benchmarkName)
{
    // Looks up with find, as operator[] would add an empty entry for a name that never ran.
    auto found = results().microsByBenchmark.find(benchmarkName);
    return found == results().microsByBenchmark.end() ? std::numeric_limits<double>::quiet_NaN() : Median(found->second);
}

AfterRun::AfterRun(std::function<void()> makeFigures) { results().afterRun.push_back(std::move(makeFigures)); }

} // namespace dh::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    dh::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // These callbacks read the recorded times and add rows, so they belong after the benchmarks
    // and before PrintFigures.
    for (const auto& makeFigures : dh::bench::results().afterRun) makeFigures();
    dh::bench::PrintFigures();
    return 0;
}
