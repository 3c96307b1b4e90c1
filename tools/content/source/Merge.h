#pragma once

#include "engine/core/Data.h"

namespace bb {

// Lays `overrides` over `base`: maps are merged key by key, null removes a key, and anything else replaces.
void Merge(Data& base, Data overrides);

} // namespace bb
