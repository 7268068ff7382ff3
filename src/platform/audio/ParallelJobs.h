#pragma once
#include <cstddef>
#include <functional>

namespace dh {

// Runs job(0) .. job(count - 1) on up to maxThreads threads (the caller's included) and
// returns when all are done. Jobs must not share what they write.
class ParallelJobs {
public:
    static void Run(size_t count, unsigned maxThreads, const std::function<void(size_t)>& job);
};

} // namespace dh
