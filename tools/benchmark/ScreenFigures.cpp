/*
 * Times two trials in a window: the way from launch to the title, and a tour of the screens. Both
 * gather frame costs in a FrameRecorder and print their figures from inside the trial, since the
 * recorder lives in the child process and ends with it. The number a trial answers carries nothing
 * here, so the measuring functions report only whether one came back.
 */
#include <fmt/core.h>

#include "benchmark/Figures.h"
#include "benchmark/Gauges.h"
#include "benchmark/Trial.h"
#include "benchmark/WindowTable.h"
#include "character/Actor/ActorController.h"
#include "engine/scene/Scene.h"
#include "foundation/startup/Boot.h"

namespace bb {
namespace {

constexpr double SECONDS_ON_RESULTS = 3;

// Wall times are in milliseconds: a process that began 1400 ms ago gives 1.4.
double SecondsSinceStart() {
    return (Gauges::WallTime() - TrialStart()) / 1000;
}

double StartWithoutIntro(Player& player) {
    FrameRecorder recorder([] { return "start"; });
    for (const char* line : {"own help-tutorial", "own help-attack", "own help-map"}) {
        PlayLine(player, line);
    }
    player.Frame();
    fmt::print("  to the first frame  {:.2f} s (target 0.4)\n", SecondsSinceStart());
    // The main scene is asked for once the intro scene has loaded, without waiting for the intro
    // to play out.
    PlayLine(player, R"(until log "Loaded intro scene")");
    Scenes::FindFirst<Boot>()->LoadMainScene();
    PlayLine(player, "until view Title");
    fmt::print("  to the title        {:.2f} s (target 1), until its animation has ended\n", SecondsSinceStart());
    fmt::print("  worst frame         {:.0f} ms (target 33), after the first; the machine's load is {:.1f}\n",
               recorder.Costs["start"].Interval.Most(), Gauges::MachineLoad());
    return 0;
}

double TourScreens(Player& player) {
    FrameRecorder recorder([] {
        // Frames with no screen in front still need a name to be filed under.
        const std::string screen = FrameRecorder::FrontScreen();
        return screen.empty() ? "(intro, transitions)" : screen;
    });
    PlayScript(player, "tools/benchmark/screens.play");
    ActorController::Instance->Win();
    PlayLine(player, "until view Win");
    // At 60 frames a second this adds some 180 frames of the results, well over the 20 that a row
    // of the table needs.
    player.Wait(SECONDS_ON_RESULTS);
    PrintWindowTable(recorder);
    return 0;
}

} // namespace

bool MeasureStart() {
    fmt::print("Start, with no intro\n");
    return RunTrial(Drawn::InWindow, StartWithoutIntro).has_value();
}

bool MeasureScreens() {
    fmt::print("Screens\n");
    return RunTrial(Drawn::InWindow, TourScreens).has_value();
}

} // namespace bb
