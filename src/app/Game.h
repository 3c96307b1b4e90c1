#pragma once

#include "app/GameOptions.h"
#include "engine/scene/Runtime.h"

namespace bb {

// The whole game, booted. The shipped executable and playtest differ only in what drives its frames.
class Game {
public:
    explicit Game(const GameOptions& options);

    // False when the boot scene could not be loaded, which has been logged.
    bool HasBooted() const { return _booted; }
    Runtime& Engine() { return _runtime; }

private:
    Runtime _runtime;
    bool _booted = false;
};

} // namespace bb
