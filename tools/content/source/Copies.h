#pragma once

#include <vector>

#include "engine/core/Data.h"

namespace bb {

// The objects that one written object stands for: itself, or the copies that its `each` and `repeat` ask for.
// Throws SourceError.
std::vector<Data> CopiesOf(Data object);

} // namespace bb
