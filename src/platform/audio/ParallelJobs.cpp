/*
 * Hands out job indices from one atomic counter, so a thread that finishes early takes the next
 * job, and joins the helpers before the locals they refer to go away.
 */
#include "platform/audio/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace dh {

void ParallelJobs::Run(size_t count, unsigned maxThreads, const std::function<void(size_t)>& job)
{
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) job(i);
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min<size_t>({std::max(1u, maxThreads), cores, std::max<size_t>(count, 1)});
    std::vector<std::thread> helpers;
    // Starts at 1 because the calling thread works too; a single job starts no helper.
    for (size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
    for (auto& helper : helpers) helper.join();
}

} // namespace dh
