// The figures a bench program reports for scripts/bench's table, one row each:
//   FIGURE<TAB>name<TAB>value<TAB>unit<TAB>goal
// printed on stdout after every benchmark of the program has run. The goal is "<1.3",
// "<=0", ">=60" or "-" for none; scripts/bench judges met or missed from it. A program that
// is not a Google Benchmark program may print the same lines itself.
#pragma once

#include <functional>
#include <string>

namespace dh::bench {

// Adds a value to a row. A row given several values (one per repetition) shows their median.
void Figure(const std::string& name, double value, const std::string& unit, const std::string& goal);

// Median real time per iteration, in microseconds, over the repetitions of a benchmark of
// this program that has run; NaN when it did not run (filtered out).
double MedianMicros(const std::string& benchmarkName);

// Turns benchmark results into figures once the program's benchmarks have all run.
struct AfterRun {
    explicit AfterRun(std::function<void()> makeFigures);
};

} // namespace dh::bench
