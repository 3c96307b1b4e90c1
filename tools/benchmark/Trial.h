#pragma once

#include <functional>
#include <limits>
#include <string>

#include "playtest/Player.h"

namespace bb {

enum class Drawn { InWindow, OnRequest };

// Starts the game afresh in a process of its own, so that no trial inherits the memory or the warm caches of another,
// and waits for it. Answers what the trial answers; a trial that fails says why and answers nothing.
std::optional<double> RunTrial(Drawn drawn, const std::function<double(Player&)>& trial);

// The wall time at which this trial's process began.
double TrialStart();

// Plays a script, named from the root of the project, up to the first line that starts after `seconds` of play.
void PlayScript(Player& player, const std::string& path, double seconds = std::numeric_limits<double>::infinity());
void PlayLine(Player& player, const std::string& line);

} // namespace bb
