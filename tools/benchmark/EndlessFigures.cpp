/*
 * Measures the endless level in two trials: a long run drawn only on request, to show whether
 * frame time, heap or object count grows, and a short one in a window for the table of frame
 * costs. Both start the level through StartRun and are then kept going by KeepRunning, which
 * throws if the character is gone or dead.
 */
#include <fmt/core.h>

#include "benchmark/Figures.h"
#include "benchmark/Gauges.h"
#include "benchmark/Trial.h"
#include "benchmark/WindowTable.h"
#include "character/Actor/ActorController.h"
#include "character/Actor/ActorEffects.h"
#include "character/Actor/ActorEffectsSettings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiQueries.h"

namespace bb {
namespace {

constexpr int MINUTES = 30;
constexpr double SECONDS_IN_WINDOW = 15;

void StartRun(Player& player) {
    PlayScript(player, "tests/play/lib/boot.play");
    PlayLine(player, "level endless");
    PlayLine(player, "until view Gameplay");
    // Until the title has faded.
    player.Wait(1);
    ActorController::Instance->Get<ActorEffects>()->Settings()->Invulnerability = true;
}

// No script can play a random course, so the character is lifted on wherever it falls or is held up.
void KeepRunning(Player& player, double seconds) {
    constexpr double GLANCE = 0.25;
    constexpr float LOWEST = -6;
    constexpr float LEAST_PROGRESS = 0.5f;
    constexpr Vec2 LIFT{3, 8};
    // The run is checked every quarter of a second, so a minute takes 240 rounds.
    for (int left = RoundToInt(seconds / GLANCE); left > 0; --left) {
        const Ref<ActorController> actor = ActorController::Instance;
        const float before = actor ? actor->Position().x : 0;
        player.Wait(GLANCE);
        if (!actor || actor->Properties.IsDead()) {
            throw PlayFailure("the endless run has ended");
        }
        // A popup is closed before progress is judged, so a character standing still behind it is
        // not lifted.
        if (!UiQueries::VisiblePopups().empty()) {
            PlayLine(player, "key Escape");
        } else if (actor->Position().y < LOWEST || actor->Position().x - before < LEAST_PROGRESS) {
            // Less than 0.5 units in a glance, or 2 a second, counts as held up. Heights below 0
            // are raised to 0 first: from y = -7 the character goes to 8, not 1.
            actor->GetObject().SetPosition(Vec2{actor->Position().x, std::max(actor->Position().y, 0.0f)} + LIFT);
            // The fall is stopped, or its speed would carry on after the lift; the forward speed
            // is kept.
            actor->Body->SetVelocity({actor->Body->Velocity().x, 0});
        }
    }
}

double RunLong(Player& player) {
    StartRun(player);
    FrameRecorder recorder([] { return "run"; });
    for (int minute = 1; minute <= MINUTES; ++minute) {
        // Each minute's median then covers that minute alone, and old samples do not swell the
        // heap figure.
        recorder.Costs.clear();
        KeepRunning(player, 60);
        if (minute == 1 || minute == MINUTES) {
            fmt::print("  minute {:>2}: game {:.3f} ms (target 0.3), heap {:.1f} MiB, {} objects, {:.0f} units run\n",
                       minute, recorder.Costs["run"].Game.Median(), Gauges::Heap(), Scenes::CountObjects(),
                       ActorController::Instance->Position().x);
        }
        player.ForgetLog();
    }
    return 0;
}

double RunInWindow(Player& player) {
    bool running = false;
    // The recorder starts before the level does, so the frames on the way there get a name of
    // their own.
    FrameRecorder recorder([&running] { return running ? "endless" : "(to the run)"; });
    StartRun(player);
    running = true;
    KeepRunning(player, SECONDS_IN_WINDOW);
    PrintWindowTable(recorder);
    return 0;
}

} // namespace

bool MeasureEndless() {
    fmt::print("Endless run\n");
    // Stored first, so that the second trial runs even if this one failed.
    const bool lasted = RunTrial(Drawn::OnRequest, RunLong).has_value();
    return RunTrial(Drawn::InWindow, RunInWindow) && lasted;
}

} // namespace bb
