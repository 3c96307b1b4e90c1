/*
 * Declares the command line on a CLI11 parser and turns it into GameOptions. Texts are written
 * into the caller's struct, while the size and the developer flag go straight to the device and
 * leave no trace in it.
 */
#include "app/GameOptions.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/device/Device.h"
#include "engine/device/Screen.h"

namespace bb {
namespace {

constexpr int MAX_SIDE = 8192;

void ReadSize(const std::string& text) {
    int width = 0;
    int height = 0;
    std::istringstream stream(text);
    char separator = 0;
    stream >> width >> separator >> height;
    const auto fits = [](int side) { return side > 0 && side <= MAX_SIDE; };
    // The whole text has to be used up: 1280x720 passes, 1280x720p leaves a letter over, and
    // 9000x720 exceeds MAX_SIDE.
    if (stream.fail() || !stream.eof() || separator != 'x' || !fits(width) || !fits(height)) {
        throw CLI::ValidationError("--size", "expected a size in pixels such as 1280x720");
    }
    Screen::SetSize(width, height);
}

} // namespace

// The parser keeps references to these fields, so options must outlive the parse.
void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.add_option("--data-dir", options.DataDir, "Where saves and preferences are kept")->type_name("DIR");
    app.add_option("--content", options.Content, "A folder of bundles, or a web server to download them from")
        ->type_name("DIR|URL");
    app.add_option_function<std::string>("--size", ReadSize, "The size of the screen")->type_name("WxH");
    app.add_option("--link", options.Link, "A reward link to open the game with")->type_name("URL");
    app.add_option("--scene", options.Scene, "A developer's scene to start instead, such as AdSamples")
        ->type_name("NAME");
    app.add_flag_callback("--developer", [] { Device::OverrideDebugBuild(true); }, "Show the developer tools");
}

void ParseOrExit(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a ParseError too, with exit code 0. Other errors
        // become EXIT_USAGE.
        std::exit(app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_USAGE);
    }
}

GameOptions ParseGameOptions(int argc, char** argv) {
    GameOptions options;
    CLI::App app("Brambloks, a platform runner.", "brambloks");
    AddGameOptions(app, options);
    ParseOrExit(app, argc, argv);
    return options;
}

} // namespace bb
