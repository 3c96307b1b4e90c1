#pragma once

#include <cstddef>
#include <functional>

namespace bb {

// Runs job(0) to job(count - 1) on all cores. The first exception that a job throws is thrown again at the end.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace bb
