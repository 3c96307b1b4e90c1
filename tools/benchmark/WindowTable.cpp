/*
 * Turns the recorded frame costs into a table with the targets in its second row, then adds the
 * worst frame, the peak memory and the machine's load.
 */
#include "benchmark/WindowTable.h"

#include <algorithm>

#include <fmt/core.h>

#include "benchmark/Gauges.h"

namespace bb {

void PrintWindowTable(const FrameRecorder& recorder) {
    constexpr double LONGEST_GOOD_FRAME = 18;
    constexpr int FEWEST_FRAMES = 20;
    // The widths must agree with the format of the rows below, where 12 and the percent sign make
    // up the 13 here.
    constexpr const char* ROW = "  {:<22}{:>7}{:>7}{:>13}{:>10}{:>14}{:>9}{:>7}\n";
    fmt::print(ROW, "in a window", "frames", "fps", "within 18 ms", "worst ms", "processor ms", "game ms", "calls");
    fmt::print(ROW, "(target)", "", "60", "99%", "", "45", "0.3", "25");
    double worst = 0;
    for (const auto& [name, costs] : recorder.Costs) {
        worst = std::max(worst, costs.Interval.Most());
        if (costs.Interval.Count() < FEWEST_FRAMES) {
            // This also keeps an entry without intervals, whose mean is zero, away from the
            // division below.
            continue;
        }
        // A mean interval of 20 ms gives 50 fps. The game's cost is a median, which one slow frame
        // hardly moves, while the calls are a maximum.
        fmt::print("  {:<22}{:>7}{:>7.1f}{:>12.1f}%{:>10.0f}{:>14.1f}{:>9.2f}{:>7.0f}\n", name, costs.Interval.Count(),
                   1000 / costs.Interval.Mean(), 100 * costs.Interval.ShareWithin(LONGEST_GOOD_FRAME),
                   costs.Interval.Most(), costs.Processor.Mean(), costs.Game.Median(), costs.DrawCalls.Most());
    }
    // Rows of too few frames are not listed, but their frames count.
    fmt::print("  worst frame {:.0f} ms (target 33), of every frame timed\n", worst);
    fmt::print("  peak memory {:.0f} MiB (target 150); the machine's load is {:.1f}\n", Gauges::PeakResident(),
               Gauges::MachineLoad());
}

} // namespace bb
