/*
 * Times writes, reads and checkpoints of SqlitePrefs on a database file in a temporary directory
 * of its own for each benchmark. The directory is declared before the store every time, so the
 * store is destroyed first, while its directory still exists.
 */
#include <benchmark/benchmark.h>

#include "platform/store/SqlitePrefs.h"
#include "support/TempDir.h"

namespace dh {
namespace {

// What one write-through Set costs the frame that makes it.
void BM_SqlitePrefsSetInt(benchmark::State& state)
{
    test::TempDir dir;
    SqlitePrefs prefs(dir.File("prefs.sqlite"));
    int value = 0;
    // The value changes each time, so no write repeats the one already stored.
    for (auto _ : state) prefs.SetInt("coins", ++value);
    prefs.Checkpoint();
}
BENCHMARK(BM_SqlitePrefsSetInt)->Unit(benchmark::kMicrosecond);

// The largest array the game saves: bestResults, 144 floats.
void BM_SqlitePrefsSetFloatArray(benchmark::State& state)
{
    test::TempDir dir;
    SqlitePrefs prefs(dir.File("prefs.sqlite"));
    std::vector<float> results(144, 251.3f);
    // One element changes per round, so the array is never equal to the last one saved.
    for (auto _ : state) {
        results[0] += 1.0f;
        prefs.SetFloatArray("bestResults", results);
    }
}
BENCHMARK(BM_SqlitePrefsSetFloatArray)->Unit(benchmark::kMicrosecond);

void BM_SqlitePrefsGetInt(benchmark::State& state)
{
    test::TempDir dir;
    SqlitePrefs prefs(dir.File("prefs.sqlite"));
    // The key exists before timing starts, so the loop measures finding a value, not falling back.
    prefs.SetInt("coins", 390);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.GetInt("coins"));
}
BENCHMARK(BM_SqlitePrefsGetInt)->Unit(benchmark::kMicrosecond);

void BM_SqlitePrefsCheckpoint(benchmark::State& state)
{
    test::TempDir dir;
    SqlitePrefs prefs(dir.File("prefs.sqlite"));
    for (auto _ : state) {
        state.PauseTiming();
        // The 100 writes are made with the clock stopped, leaving Checkpoint alone to be timed.
        for (int i = 0; i < 100; ++i) prefs.SetInt("key" + std::to_string(i), i);
        state.ResumeTiming();
        prefs.Checkpoint();
    }
}
BENCHMARK(BM_SqlitePrefsCheckpoint)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dh
