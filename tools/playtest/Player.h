#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/WindowDriver.h"
#include "engine/core/Random.h"
#include "playtest/PlaytestOptions.h"

namespace bb {

// A script line that did not go as it says.
class PlayFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Stands in for the person who plays: it runs the game's frames on a virtual clock and works its input.
class Player : public Tracked {
public:
    explicit Player(const PlaytestOptions& options);

    Runtime& Engine() { return _game->Engine(); }
    bool HasBooted() const { return _game->HasBooted(); }

    void Frame();
    void Wait(double seconds);
    // False when the time ran out.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    // Both take a few frames.
    void TapAt(Vec2 pixel);
    void Swipe(Vec2 direction);

    // From now on, the first frame after which the condition holds fails.
    void Forbid(std::function<bool()> condition);

    bool HasLogged(const std::string& text) const;
    void ForgetLog() { _log.clear(); }

    // Apart from the game's, so that choosing a move does not change what the game draws next.
    RandomStream Dice;

private:
    int _framesPerSecond;
    bool _downloads;
    std::vector<std::string> _log;
    std::vector<std::function<bool()>> _forbidden;
    std::optional<Game> _game;
    std::optional<WindowDriver> _window;
};

} // namespace bb
