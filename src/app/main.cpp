/*
 * Runs the shipped game: reads the command line, opens the window and the sound, plays until quit,
 * and turns the outcome into an exit code.
 */
#include <cstdlib>
#include <random>

#include "app/Game.h"
#include "app/WindowDriver.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"
#include "engine/storage/DataFolder.h"

namespace {

bool Play(const bb::GameOptions& options) {
    // Local to this function, so the game is destroyed before main closes the window.
    bb::Game game(options);
    if (game.HasBooted()) {
        bb::WindowDriver(game.Engine()).Run();
    }
    return game.HasBooted();
}

} // namespace

int main(int argc, char** argv) {
    bb::GameOptions options = bb::ParseGameOptions(argc, argv);
    // Filled in here because the Game constructor leaves the data folder alone when this is empty.
    if (options.DataDir.empty()) {
        options.DataDir = bb::DataFolder::UserDefault();
    }
    if (!bb::Window::Open("Brambloks")) {
        return EXIT_FAILURE;
    }
    bb::AudioDevice::Open();
    bb::Random::Seed(std::random_device()());
    bb::Application::SetLaunchesBrowser(true);
    const bool played = Play(options);
    bb::Window::Close();
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
