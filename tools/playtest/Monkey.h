#pragma once

namespace bb {

class Player;

// Plays at random for that much real time. Fails when a minute of it changes nothing on the screen.
void PlayMonkey(Player& player, double seconds);

} // namespace bb
