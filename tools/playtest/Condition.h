#pragma once

#include <functional>

namespace bb {

class Player;
class Words;

// Something that a script waits for or asserts.
using Condition = std::function<bool(const Player&)>;

Condition ParseCondition(Words& words);

} // namespace bb
