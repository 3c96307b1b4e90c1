#pragma once

#include "benchmark/FrameRecorder.h"

namespace bb {

// Prints a row for each name that frames in a window were filed under, and the peak memory of the trial.
void PrintWindowTable(const FrameRecorder& recorder);

} // namespace bb
