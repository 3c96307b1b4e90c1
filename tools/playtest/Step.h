#pragma once

#include <functional>

namespace bb {

class Player;
class Words;

// What one script line does. It throws a PlayFailure when that does not go as written.
using Step = std::function<void(Player&)>;

Step ParseStep(Words& words);

} // namespace bb
