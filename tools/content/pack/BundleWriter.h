#pragma once

#include <string>
#include <vector>

#include "content/pack/CheckedContent.h"

namespace bb {

// Brings a folder of bundles and its catalogue up to date. The same entries always give the same bytes, and a bundle
// that has not changed is left alone. Throws ContentError.
void WriteBundles(const std::vector<CheckedEntry>& entries, const std::string& folder);

} // namespace bb
