#pragma once

#include "engine/core/Data.h"

namespace bb {

// Replaces each value "$name" by that parameter, and each "${name}" inside a text by its text. A key or list item
// whose parameter is null is left out. Throws SourceError for a name that `parameters` lacks.
void FillInParameters(Data& tree, const Data& parameters);

} // namespace bb
