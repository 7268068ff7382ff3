#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/store/SqlitePrefs.h"
#include "platform/store/StoreBackups.h"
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

// A store the size of a long-played one with a ghost in every section (about 2 MB).
void FillLikeALongPlayedStore(SqlitePrefs& prefs)
{
    for (int i = 0; i < 36; ++i) prefs.SetString("ghostLike" + std::to_string(i), std::string(56 * 1024, 'g'));
    for (int i = 0; i < 300; ++i) prefs.SetInt("key" + std::to_string(i), i);
    prefs.Checkpoint();
}

// All the start-up backup costs the main thread: a connection and a read transaction.
void BM_StoreBackupPin(benchmark::State& state)
{
    test::TempDir dir;
    SqlitePrefs prefs(dir.File("prefs.sqlite"));
    FillLikeALongPlayedStore(prefs);
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(StoreBackups(prefs.Path()).Pin(error));
}
BENCHMARK(BM_StoreBackupPin)->Unit(benchmark::kMicrosecond);

// The start-up backup on its worker thread: checkpoint, online copy, rotation.
void BM_StoreBackupOfALongPlayedStore(benchmark::State& state)
{
    test::TempDir dir;
    SqlitePrefs prefs(dir.File("prefs.sqlite"));
    FillLikeALongPlayedStore(prefs);
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(StoreBackups(prefs.Path()).Write(error));
}
BENCHMARK(BM_StoreBackupOfALongPlayedStore)->Unit(benchmark::kMillisecond);

// What the game's own writes cost with (1) and without (0) that backup running beside
// them in a loop: the slowest write is what a frame could lose.
void BM_SetIntBesideBackups(benchmark::State& state)
{
    test::TempDir dir;
    SqlitePrefs prefs(dir.File("prefs.sqlite"));
    FillLikeALongPlayedStore(prefs);
    std::atomic<bool> stop = false;
    std::thread backups([&] {
        std::string error;
        while (state.range(0) == 1 && !stop) StoreBackups(prefs.Path()).Write(error);
    });
    double slowest = 0.0;
    int over16ms = 0;
    int value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        prefs.SetInt("coins", ++value);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, ms);
        over16ms += ms > 16.0 ? 1 : 0;
    }
    stop = true;
    backups.join();
    state.counters["slowest_ms"] = slowest;
    state.counters["writes_over_16ms"] = over16ms;
}
BENCHMARK(BM_SetIntBesideBackups)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dh
