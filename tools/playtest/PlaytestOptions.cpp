/*
 * Binds each command line option to a field of one struct, whose initial values serve as the
 * defaults and are shown as such in the help.
 */
#include "playtest/PlaytestOptions.h"

#include <CLI/CLI.hpp>

namespace bb {

PlaytestOptions ParsePlaytestOptions(int argc, char** argv) {
    constexpr int MIN_FPS = 5;
    constexpr int MAX_FPS = 1000;

    PlaytestOptions options;
    CLI::App app("Plays Brambloks from a script; docs/playtest.md describes the lines.", "playtest");
    AddGameOptions(app, options.Game);
    app.add_option("--seed", options.Seed, "Seeds the game's randomness and the monkey's")->capture_default_str();
    app.add_option("--now", options.Now, "The date and time at the start")->type_name("ISO")->capture_default_str();
    // The lower bound also keeps the frame length, 1 / Fps, finite: it runs from 0.001 s to 0.2 s.
    app.add_option("--fps", options.Fps, "Frames a second")->check(CLI::Range(MIN_FPS, MAX_FPS))->capture_default_str();
    app.add_flag("--window", options.Window, "Open a window and play in real time");
    app.add_option("SCRIPT", options.Script, "The script, or - to take lines from standard input")->required();
    ParseOrExit(app, argc, argv);
    return options;
}

} // namespace bb
