/*
 * Shares the indexes out through one atomic counter, so a worker takes the next as soon as it is
 * free.
 */
#include "content/source/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace bb {

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            job(index);
        }
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(count, cores)) {
        workers.push_back(std::async(std::launch::async, work));
    }
    for (std::future<void>& worker : workers) {
        // A throwing job ends its worker while the others go on. The futures left over wait in
        // their destructors, so `next` outlives the work.
        worker.get();
    }
}

} // namespace bb
