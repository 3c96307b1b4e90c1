/*
 * Reads the system's clocks, this process's status file and the C library's allocator, and
 * converts the results to milliseconds and MiB.
 */
#include "benchmark/Gauges.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <malloc.h>

namespace bb {
namespace {

constexpr double KIBI = 1024;

double ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ReadMemory(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) {
            // The label includes the colon, so the number comes next; stod skips the blanks and
            // stops at the unit. A line with 20480 kB gives 20.
            return std::stod(line.substr(label.size())) / KIBI;
        }
    }
    return 0;
}

} // namespace

double Gauges::WallTime() {
    return ReadClock(CLOCK_MONOTONIC);
}

double Gauges::ProcessorTime() {
    return ReadClock(CLOCK_PROCESS_CPUTIME_ID);
}

double Gauges::ThreadTime() {
    return ReadClock(CLOCK_THREAD_CPUTIME_ID);
}

double Gauges::Resident() {
    return ReadMemory("VmRSS:");
}

double Gauges::PeakResident() {
    return ReadMemory("VmHWM:");
}

double Gauges::Heap() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the main heap and counted separately, so both figures are
    // added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / KIBI / KIBI;
}

double Gauges::MachineLoad() {
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

} // namespace bb
