#pragma once

#include <string>

namespace CLI {
class App;
}

namespace bb {

// What can be chosen on the command line of every executable that runs the game.
struct GameOptions {
    // Empty: the executable's own default.
    std::string DataDir;
    // A folder of bundles or a web address. Empty: the folder beside the executable.
    std::string Content;
    // A link that the game was opened with.
    std::string Link;
    // The built-in scene to start with.
    std::string Scene = "Boot";
};

// The exit code for a command line or a script that cannot be understood.
constexpr int EXIT_USAGE = 2;

// The options about the device (its size, whether it is a developer's) take effect as they are parsed.
void AddGameOptions(CLI::App& app, GameOptions& options);

// Prints the help or a usage error, and ends the process, when that is what the command line calls for.
void ParseOrExit(CLI::App& app, int argc, char** argv);

// The command line of the shipped game.
GameOptions ParseGameOptions(int argc, char** argv);

} // namespace bb
