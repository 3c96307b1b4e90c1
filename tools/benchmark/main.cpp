#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <fmt/core.h>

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

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> chosen(argv + 1, argv + argc);
    if (!std::ranges::all_of(chosen, IsSection)) {
        fmt::print(stderr, "Usage, from the project's root: benchmark [start] [levels] [endless] [screens] [loads]\n");
        return bb::EXIT_USAGE;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool finished = true;
    for (const Section& section : SECTIONS) {
        if (chosen.empty() || std::ranges::count(chosen, section.Name) > 0) {
            finished = section.Measure() && finished;
            fmt::print("\n");
        }
    }
    return finished ? EXIT_SUCCESS : EXIT_FAILURE;
}
