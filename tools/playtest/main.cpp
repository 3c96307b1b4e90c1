/*
 * Runs a script, or lines typed on standard input, against one Player and turns the outcome into
 * the exit code. A failed step ends the run with a report, while a UsageError passes through Play
 * to main, which gives it an exit code of its own.
 */
#include <cstdio>
#include <iostream>
#include <regex>

#include <fmt/core.h>

#include "engine/core/Calendar.h"
#include "engine/core/Json.h"
#include "engine/device/Window.h"
#include "playtest/Dump.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Words.h"

namespace bb {
namespace {

// Takes a local time with an optional zone: "2025-06-02T10:00:00", then nothing, "Z" or "+02:00".
void SetCalendar(const std::string& text) {
    std::smatch parts;
    const bool matches = std::regex_match(text, parts, std::regex(R"((.{19})(?:Z|([+-])(\d\d):(\d\d))?)"));
    const auto local = matches ? DateTime::FromIso(parts.str(1)) : std::nullopt;
    if (!local) {
        throw UsageError("--now: expected a time such as 2025-06-02T10:00:00+02:00");
    }
    // "+02:00" gives (2 * 60 + 0) * 60 = 7200 seconds, and "-05:30" gives 19800, negated below.
    // With "Z" or no zone the sign group is unmatched and the offset is 0.
    const int ahead = parts[2].matched ? (std::stoi(parts[3]) * 60 + std::stoi(parts[4])) * 60 : 0;
    Calendar::Set(*local, parts[2] == "-" ? -ahead : ahead);
}

bool PlayLines(Player& player, const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
        try {
            line.Play(player);
        } catch (const PlayFailure& failure) {
            // The screen is dumped before anything else runs, so the report shows it as the failed
            // step left it.
            fmt::print(stderr, "FAILED {}\n  {}\n  {}\n", line.Origin, failure.what(), Json::ToText(DumpScreen()));
            return false;
        }
    }
    return true;
}

bool Play(const PlaytestOptions& options) {
    const bool typed = options.Script == "-";
    // Read in full before a window opens or the game starts, so a mistake in the script ends the
    // run early.
    const std::vector<ScriptLine> script = typed ? std::vector<ScriptLine>{} : ReadScript(options.Script);
    // The clock and the seed must be set before the Player, whose constructor creates the game.
    SetCalendar(options.Now);
    Random::Seed(options.Seed);
    if (options.Window && !Window::Open("Brambloks playtest")) {
        return false;
    }
    Player player(options);
    bool passed = player.HasBooted() && PlayLines(player, script);
    std::string text;
    // Each typed line is parsed only after the one before has been played, so whoever types can
    // choose it by the answer to the last.
    for (int number = 1; passed && typed && std::getline(std::cin, text); ++number) {
        passed = PlayLines(player, ReadTypedLine(text, number));
    }
    return passed;
}

} // namespace
} // namespace bb

int main(int argc, char** argv) {
    // Stays in force when an exception keeps Play from returning a result.
    int result = bb::EXIT_USAGE;
    try {
        result = bb::Play(bb::ParsePlaytestOptions(argc, argv)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const bb::UsageError& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // By now Play has returned or thrown, so the player and its game are destroyed before the
    // window closes.
    bb::Window::Close();
    return result;
}
