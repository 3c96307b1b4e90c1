#pragma once

namespace bb {

// Draws with every combination of drawing states once, in a process of its own, so that the rasteriser's cache on
// disk holds their code before the trials, as it does for every run of the game on this machine after the first.
bool FillDrawingCode();

// Each of these runs its trials and prints its part of the table. False when a trial could not be finished.
bool MeasureStart();
bool MeasureLevels();
bool MeasureScreens();
bool MeasureEndless();
bool MeasureLoads();

} // namespace bb
