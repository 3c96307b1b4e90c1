#pragma once

namespace bb {

// Each of these runs its trials and prints its part of the table. False when a trial could not be finished.
bool MeasureStart();
bool MeasureLevels();
bool MeasureScreens();
bool MeasureEndless();
bool MeasureLoads();

} // namespace bb
