#pragma once
#include <cstdint>

namespace dh::bench {

// Counts what goes through the global operator new of the program it is linked into
// (replaced in AllocationCounter.cpp). Box2D's and SQLite's own malloc calls are not seen.
struct AllocationCounter {
    static uint64_t Allocations();
    static uint64_t Frees();
    // Blocks allocated and not yet freed, and their usable bytes.
    static int64_t Live() { return static_cast<int64_t>(Allocations()) - static_cast<int64_t>(Frees()); }
    static int64_t LiveBytes();
};

} // namespace dh::bench
