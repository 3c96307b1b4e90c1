#include <fmt/core.h>

#include "benchmark/Figures.h"
#include "benchmark/Gauges.h"
#include "benchmark/Trial.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Geometry.h"
#include "playtest/Script.h"

namespace bb {
namespace {

// Building the code for every combination afresh takes 8 to 10 s; a run that takes far longer has gone wrong.
constexpr double MOST_SECONDS = 120;

double DrawEveryCombination(Player& player) {
    const double began = Gauges::WallTime();
    // The painter, and the combinations it has left to draw, come with the first frame.
    do {
        if (Gauges::WallTime() - began > MOST_SECONDS * 1000) {
            throw PlayFailure(fmt::format("the combinations were not all drawn in {:.0f} s", MOST_SECONDS));
        }
        player.Frame();
    } while (Rendering::FramesDrawn() < 2 || Rendering::DrawingStatesLeft() > 0);
    const std::size_t built = Geometry::SlowDraws();
    const double seconds = (Gauges::WallTime() - began) / 1000;
    if (built == 0) {
        fmt::print("  its cache on disk held them all: drawn in {:.1f} s\n", seconds);
    } else {
        fmt::print(
            "  {} draws took long enough to have built code afresh, in {:.1f} s, as in a first run on a machine\n",
            built, seconds);
    }
    return 0;
}

} // namespace

bool FillDrawingCode() {
    fmt::print("The rasteriser's code for every combination of drawing states, before the trials\n");
    return RunTrial(Drawn::InWindow, DrawEveryCombination).has_value();
}

} // namespace bb
