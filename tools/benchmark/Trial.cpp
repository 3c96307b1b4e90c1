/*
 * Runs a trial in a forked child and carries its answer back through one double of shared memory.
 * The child goes through BeTheTrial and Boot to the trial itself, while the parent waits and takes
 * the answer only after a successful exit. Failures in the child travel as exceptions up to
 * BeTheTrial, which prints them and turns them into the exit code.
 */
#include "benchmark/Trial.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmark/Gauges.h"
#include "engine/core/Calendar.h"
#include "engine/core/Time.h"
#include "engine/device/Window.h"
#include "playtest/Script.h"

namespace bb {
namespace {

// Set only in the child; in the parent it stays zero.
double start = 0;

double Boot(Drawn drawn, const std::function<double(Player&)>& trial) {
    const PlaytestOptions options{.Window = drawn == Drawn::InWindow};
    // The date and the seed are fixed before the Player exists, so the game boots with the same
    // ones in each trial.
    Calendar::Set(DateTime(2025, 6, 2, 10));
    Random::Seed(options.Seed);
    if (options.Window && !Window::Open("Brambloks benchmark")) {
        throw PlayFailure("there is no display; try xvfb-run");
    }
    Player player(options);
    if (!player.HasBooted()) {
        throw PlayFailure("the game did not boot");
    }
    return trial(player);
}

[[noreturn]] void BeTheTrial(Drawn drawn, const std::function<double(Player&)>& trial, double& answer) {
    start = Gauges::WallTime();
    // The game's log would bury the table.
    int result = std::freopen("/dev/null", "w", stderr) ? EXIT_SUCCESS : EXIT_FAILURE;
    try {
        answer = Boot(drawn, trial);
    } catch (const std::exception& failure) {
        fmt::print("  FAILED: {}\n", failure.what());
        result = EXIT_FAILURE;
    }
    // Boot has returned or unwound by now, so the Player is destroyed before the window closes.
    Window::Close();
    // Leaving here keeps the child from returning into RunTrial and going on as a second parent.
    std::exit(result);
}

void Play(Player& player, const ScriptLine& line) {
    try {
        line.Play(player);
    } catch (const PlayFailure& failure) {
        throw PlayFailure(line.Origin + ": " + failure.what());
    }
}

} // namespace

std::optional<double> RunTrial(Drawn drawn, const std::function<double(Player&)>& trial) {
    void* shared = mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        return std::nullopt;
    }
    double& answer = *static_cast<double*>(shared);
    // Text still in the buffer would be copied by the fork and printed by both processes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        BeTheTrial(drawn, trial, answer);
    }
    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child;
    if (WIFSIGNALED(status)) {
        fmt::print("  FAILED: the game ended with signal {}\n", WTERMSIG(status));
    }
    // A status of zero means a normal exit with code 0. If the fork failed, `ended` is false and
    // the answer is not read.
    const std::optional<double> result = ended && status == 0 ? std::optional(answer) : std::nullopt;
    munmap(shared, sizeof(double));
    return result;
}

double TrialStart() {
    return start;
}

void PlayScript(Player& player, const std::string& path, double seconds) {
    // With the default of infinity the end is never reached. The time is checked between lines, so
    // a line under way is not cut short.
    const double end = Time::RealNow() + seconds;
    for (const ScriptLine& line : ReadScript(path)) {
        if (Time::RealNow() >= end) {
            return;
        }
        Play(player, line);
    }
}

void PlayLine(Player& player, const std::string& line) {
    for (const ScriptLine& each : ReadTypedLine(line, 1)) {
        Play(player, each);
    }
}

} // namespace bb
