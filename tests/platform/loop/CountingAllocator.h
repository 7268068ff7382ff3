#pragma once
#include <atomic>
#include <cstddef>

namespace dh::testing {

// Counts every operator new of the test binary while counting is on.
struct AllocationCounter {
    static std::atomic<bool> counting;
    static std::atomic<size_t> count;
};

} // namespace dh::testing
