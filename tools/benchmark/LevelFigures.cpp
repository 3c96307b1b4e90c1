#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "benchmark/Figures.h"
#include "benchmark/Gauges.h"
#include "benchmark/Trial.h"
#include "benchmark/WindowTable.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiQueries.h"
#include "levels/Level/ChapterInfo.h"
#include "levels/Level/LevelManager.h"
#include "levels/atlas/AtlassBuilder.h"

namespace bb {
namespace {

constexpr const char* LEVEL_VIEW = "Gameplay";
constexpr double SECONDS_IN_WINDOW = 25;
constexpr int FRAMES_PER_COUNT = 15;
constexpr int LOADS = 50;
constexpr double SECONDS_BETWEEN_LOADS = 3;
constexpr double SECONDS_FOR_SCREEN_TO_GO = 5;

std::string Stem(const std::string& script) {
    return std::filesystem::path(script).stem();
}

std::set<std::string> LevelScripts() {
    std::set<std::string> scripts;
    for (const auto& file : std::filesystem::directory_iterator("tests/play/levels")) {
        // A numbered script goes on from the saves of the one before it.
        if (!file.path().stem().has_extension()) {
            scripts.insert(file.path());
        }
    }
    return scripts;
}

// Answers the mean, by which the busiest level is chosen.
double PrintDrawCalls(Player& player, const std::string& script) {
    Samples calls;
    FrameLoop::Add(Phase::Drawing, "Count draw calls", [&calls, frame = 0]() mutable {
        if (++frame % FRAMES_PER_COUNT == 0 && FrameRecorder::FrontScreen() == LEVEL_VIEW) {
            calls.Add(Rendering::CountDrawCalls());
        }
    });
    PlayScript(player, script);
    fmt::print("{:>10.0f}{:>6.0f}", calls.Median(), calls.Most());
    return calls.Mean();
}

double SurveyWithAtlases(Player& player, const std::string& script) {
    FrameRecorder recorder(&FrameRecorder::FrontScreen);
    const double calls = PrintDrawCalls(player, script);
    fmt::print("{:>9.3f}", recorder.Costs[LEVEL_VIEW].Game.Median());
    return calls;
}

double SurveyWithoutAtlases(Player& player, const std::string& script) {
    AtlassBuilder::Enabled = false;
    return PrintDrawCalls(player, script);
}

double PlayInWindow(Player& player, const std::string& script) {
    FrameRecorder recorder(
        [&] { return FrameRecorder::FrontScreen() == LEVEL_VIEW ? Stem(script) : "(to the level, transitions)"; });
    PlayScript(player, script, SECONDS_IN_WINDOW);
    PrintWindowTable(recorder);
    return 0;
}

// The fades take no time here, as frames are only drawn on request.
double LoadLevels(Player& player) {
    PlayScript(player, "tests/play/lib/home.play");
    std::vector<std::string> ids;
    for (const std::string& script : LevelScripts()) {
        const std::vector<LevelInfo*> levels = LevelManager::Instance->ChapterInfos->GetAllLevelInfos();
        if (std::ranges::find(levels, Stem(script), &LevelInfo::ID) != levels.end()) {
            ids.push_back(Stem(script));
        }
    }
    // The graphics driver starts with the first picture.
    Rendering::Capture();
    Samples times;
    // The first picture of each level is taken whole, pictures decoded and sheets filled, which a window spreads over
    // the frames under the cover: its time is left out of the frames.
    FrameRecorder recorder([] { return "loads"; });
    const auto load = [&](const std::string& id) {
        const double start = Gauges::WallTime();
        PlayLine(player, "level " + id);
        // Unseen, a level is built whole in one frame, while the screen it came from is still going: its first
        // picture would show that screen, the cover lifting off it, drawn whole beside the level.
        player.WaitUntil([] { return UiQueries::VisibleViews() == std::vector<std::string>{LEVEL_VIEW}; },
                         SECONDS_FOR_SCREEN_TO_GO);
        player.Frame();
        const double captureStart = Gauges::WallTime();
        Rendering::Capture();
        recorder.LeaveOut(Gauges::WallTime() - captureStart);
        times.Add((Gauges::WallTime() - start) / 1000);
        player.Wait(SECONDS_BETWEEN_LOADS);
    };
    const auto printMemory = [&](const char* when) {
        // Always in the same level, and with nothing left of another.
        load(ids.at(0));
        load(ids.at(0));
        fmt::print("  {:<22} heap {:.1f} MiB, resident {:.0f} MiB, {} objects\n", when, Gauges::Heap(),
                   Gauges::Resident(), Scenes::CountObjects());
    };
    std::ranges::for_each(ids, load);
    printMemory("after each level once:");
    for (int count = 0; count < LOADS; ++count) {
        load(ids[count % ids.size()]);
    }
    printMemory("after 50 loads more:");
    fmt::print("  a load, to its first picture: median {:.2f} s, worst {:.2f} s (target 0.25)\n", times.Median(),
               times.Most());
    fmt::print("  worst frame {:.0f} ms (target 33), the first pictures left out\n",
               recorder.Costs["loads"].Interval.Most());
    fmt::print("  peak memory {:.0f} MiB (target 150); the machine's load is {:.1f}\n", Gauges::PeakResident(),
               Gauges::MachineLoad());
    return 0;
}

} // namespace

bool MeasureLevels() {
    fmt::print("{:<24}{:>10}{:>6}{:>9}{:>10}{:>6}\n", "Levels: draw calls", "median", "most", "game ms", "no atlas",
               "most");
    std::pair<double, std::string> busiest;
    bool finished = true;
    for (const std::string& script : LevelScripts()) {
        fmt::print("  {:<22}", Stem(script));
        const auto calls =
            RunTrial(Drawn::OnRequest, [&](Player& player) { return SurveyWithAtlases(player, script); });
        if (!calls ||
            !RunTrial(Drawn::OnRequest, [&](Player& player) { return SurveyWithoutAtlases(player, script); })) {
            finished = false;
            continue;
        }
        fmt::print("\n");
        busiest = std::max(busiest, {*calls, script});
    }
    return RunTrial(Drawn::InWindow, [&](Player& player) { return PlayInWindow(player, busiest.second); }) && finished;
}

bool MeasureLoads() {
    fmt::print("Loading levels\n");
    return RunTrial(Drawn::OnRequest, LoadLevels).has_value();
}

} // namespace bb
