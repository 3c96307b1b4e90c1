#pragma once

#include "engine/core/Data.h"

namespace bb {

// What is on the screen and where the character is.
Data DumpScreen();
// The same, with the counts of objects and draw calls; this draws the frame.
Data DumpAll();

} // namespace bb
