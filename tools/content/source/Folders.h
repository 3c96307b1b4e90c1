#pragma once

#include <string>

namespace bb {

// The source tree's content, and where its conversions are kept.
std::string ShippedSourceFolder();
std::string DefaultMediaCache();

} // namespace bb
