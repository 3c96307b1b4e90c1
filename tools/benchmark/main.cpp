#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <sched.h>

#include "app/GameOptions.h"
#include "benchmark/Figures.h"

namespace {

struct Section {
    std::string_view Name;
    bool (*Measure)();
};

constexpr Section SECTIONS[] = {{"start", bb::MeasureStart},
                                {"levels", bb::MeasureLevels},
                                {"endless", bb::MeasureEndless},
                                {"screens", bb::MeasureScreens},
                                {"loads", bb::MeasureLoads}};

bool IsSection(std::string_view name) {
    return std::ranges::count(SECTIONS, name, &Section::Name) > 0;
}

// The targets are for a machine of this many cores. The rasteriser starts a thread for each core it may use, and
// more threads cost more processor time for the same frame, so on a larger machine the trials keep to this many.
constexpr int TARGET_CORES = 8;

void KeepToTargetCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0 || CPU_COUNT(&allowed) <= TARGET_CORES) {
        return;
    }
    const int cores = CPU_COUNT(&allowed);
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < TARGET_CORES; ++core) {
        if (CPU_ISSET(core, &allowed)) {
            CPU_SET(core, &kept);
            ++taken;
        }
    }
    if (sched_setaffinity(0, sizeof(kept), &kept) == 0) {
        fmt::print("The game runs on {} of this machine's {} cores, as the targets are for {}.\n\n", TARGET_CORES,
                   cores, TARGET_CORES);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    if (!std::ranges::all_of(chosen, IsSection)) {
        fmt::print(stderr, "Usage, from the project's root: benchmark [start] [levels] [endless] [screens] [loads]\n");
        return bb::EXIT_USAGE;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    KeepToTargetCores();
    bool finished = bb::FillDrawingCode();
    fmt::print("\n");
    for (const Section& section : SECTIONS) {
        if (chosen.empty() || std::ranges::count(chosen, section.Name) > 0) {
            finished = section.Measure() && finished;
            fmt::print("\n");
        }
    }
    return finished ? EXIT_SUCCESS : EXIT_FAILURE;
}
