#pragma once

namespace bb {

// The keys that the game reacts to. Escape stands for a phone's back button.
enum class Key { W, A, S, D, Space, UpArrow, DownArrow, LeftArrow, RightArrow, Escape, F12 };

} // namespace bb
